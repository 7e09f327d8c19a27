// Menu I, a single event stepped back: the worked steps, the wrap below one hour
// among them.
#include <gtest/gtest.h>

#include "anomaly/interval_step.hpp"
#include "numbers/number_text.hpp"

namespace orbworks {
namespace {

std::string shown(float v) { return format_number(v, Single); }

struct StepCase {
    float hours, minutes, seconds;
    const char* grand_total;
    const char *result_hours, *result_minutes, *result_seconds;
};

TEST(Stepback, WorkedSteps) {
    const StepCase cases[] = {
        {2, 0, 0, " .8899167", " 24", " 53", " 23.70255"},  // below 1: wrapped
        {1, 0, 0, "-.1100833", " 23", " 53", " 23.70255"},
        {0, 0, 0, "-1.110083", " 22", " 53", " 23.70255"},
        {1, 6, 36.3f, " 0", " 24", " 0", " 0"},
        {1, 6, 36, "-8.332729E-05", " 23", " 59", " 59.69788"},
        {30, 0, 0, " 28.88992", " 28", " 53", " 23.70255"},  // no wrap
        {-30, 0, 0, "-31.11008", "-8", " 53", " 23.70255"},  // wrapped once, still negative
    };
    for (const StepCase& c : cases) {
        StepBack s = step_back(c.hours, c.minutes, c.seconds);
        EXPECT_EQ(shown(s.grand_total), c.grand_total) << c.hours << ":" << c.minutes << ":" << c.seconds;
        EXPECT_EQ(shown(s.split.whole_hours), c.result_hours) << c.hours;
        EXPECT_EQ(shown(s.split.whole_minutes), c.result_minutes) << c.hours;
        EXPECT_EQ(shown(s.split.seconds), c.result_seconds) << c.hours;
    }
    EXPECT_EQ(step_back(2, 0, 0).split.seconds, 23.702545166015625f);
    EXPECT_EQ(step_back(2, 0, 0).interval.decimal_hours, 1.1100833415985107421875f);
}

// The whole screen of N, n and R after the worked entry is the case
// tests/tools/stepback/next_and_rerun.

}  // namespace
}  // namespace orbworks
