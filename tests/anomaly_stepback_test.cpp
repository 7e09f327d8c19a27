#include <gtest/gtest.h>

#include "anomaly/interval_step.hpp"
#include "numbers/number_text.hpp"
#include "scripted_host.hpp"
#include "program/tool_list.hpp"

namespace orbworks {
namespace {

using testing::lines;
using testing::run_tool_with;
using testing::typed;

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

// One block from its empty line to the key line; the three lines given whole.
std::string step_block(std::string_view decimal_line, std::string_view total_line, std::string_view result) {
    return lines({"", decimal_line, "", "Present interval is MINUS 1 hour, 6 minutes, 36.3 seconds.", "", "",
                  total_line, std::string(28, ' ') + std::string(result), "", "",
                  "    Press N for NEXT event, press R to RERUN, press M for MENU."});
}

std::string entry_lines(std::string_view h, std::string_view m, std::string_view s) {
    return lines({"ENTER WHOLE HOUR(s):     " + std::string(h), "ENTER WHOLE MINUTE(s):   " + std::string(m),
                  "ENTER WHOLE SECOND(s):   " + std::string(s), ""});
}

TEST(Stepback, NextChainsAndRerunAsksAgain) {
    auto r = run_tool_with(testing::tool_screen('I'), typed("2\n0\n0\nxNnR1\n6\n36\nm"));
    EXPECT_EQ(r.transcript,
              lines({"Entry is made in hours, minutes and seconds on separate lines. KWTRIX",
                     "SUBTRACTS STANDARD INTERVAL", ""}) +
                  entry_lines("2", "0", "0") +
                  step_block(" 2   DECIMAL HOURS", " .8899167              GRAND TOTAL HOURS",
                             " 24 HOURS,   53 MINUTES,   23.70255 SECONDS") +
                  step_block(" 24.88992   DECIMAL HOURS", " 23.77983              GRAND TOTAL HOURS",
                             " 23 HOURS,   46 MINUTES,   47.40509 SECONDS") +
                  step_block(" 23.77983   DECIMAL HOURS", " 22.66975              GRAND TOTAL HOURS",
                             " 22 HOURS,   40 MINUTES,   11.10764 SECONDS") +
                  entry_lines("1", "6", "36") +
                  step_block(" 1.11   DECIMAL HOURS", "-8.332729E-05                        GRAND TOTAL HOURS",
                             " 23 HOURS,   59 MINUTES,   59.69788 SECONDS"));
}

}  // namespace
}  // namespace orbworks
