/*
 * Checks conversions between clock time and decimal hours with exact float comparisons, so a step
 * computed in wider precision or another order can fail here though its result looks right.
 */
#include <gtest/gtest.h>

#include "anomaly/standard_interval.hpp"
#include "timecalc/time_pieces.hpp"

namespace orbworks {
namespace {

TEST(TimePieces, ConversionRoundsEachStoredStep) {
    // 2 * 3600 + 45 * 60 + 30 is 9930, and divided by 3600 that is 2.758333.
    DecimalHours d = to_decimal_hours(2, 45, 30);
    EXPECT_EQ(d.seconds_total, 9930.0f);
    EXPECT_EQ(d.decimal_hours, 2.758333333f);
    DecimalHours i = standard_interval_hours();
    EXPECT_EQ(i.hours_part, 3600.0f);
    EXPECT_EQ(i.minutes_part, 360.0f);
    EXPECT_EQ(i.seconds_total, 3996.300048828125f);
    EXPECT_EQ(i.decimal_hours, 1.1100833415985107421875f);
}

struct SplitCase {
    float x;
    float hours, minutes, seconds;
};

TEST(TimePieces, DecompositionUsesFloorAndKeepsTheResidue) {
    // The hours are floored, not cut: -1.5 gives -2 hours and a rest of 0.5, which is 30 minutes,
    // so minutes and seconds are not negative.
    const SplitCase cases[] = {
        {4.258333f + 0.0f, 4, 15, 29.999542236328125f},  // the sum of 1:30:00 and 2:45:30
        {2.5f, 2, 30, 0},
        {1.1f, 1, 6, 8.58306884765625e-05f},
        {-1.5f, -2, 30, 0},
        {-0.25f, -1, 45, 0},
        {-0.00000001f, -1, 60, 0},  // x + 1 rounds to 1
        {0.0f, 0, 0, 0},
    };
    for (const SplitCase& c : cases) {
        HmsSplit s = split_decimal_hours(c.x);
        EXPECT_EQ(s.whole_hours, c.hours) << c.x;
        EXPECT_EQ(s.whole_minutes, c.minutes) << c.x;
        EXPECT_EQ(s.seconds, c.seconds) << c.x;
    }
}

TEST(StandardInterval, WrapsBelowOneHourOnce) {
    // Below 1 a single 24 is added; exactly 1 is left as it is.
    EXPECT_EQ(wrap_below_one_hour(0.8899167f), 24.8899167f);
    EXPECT_EQ(wrap_below_one_hour(0.0f), 24.0f);
    EXPECT_EQ(wrap_below_one_hour(1.0f), 1.0f);
    EXPECT_EQ(wrap_below_one_hour(28.5f), 28.5f);
    EXPECT_EQ(wrap_below_one_hour(-30.5f), -6.5f);  // still negative: left so
}

}  // namespace
}  // namespace orbworks
