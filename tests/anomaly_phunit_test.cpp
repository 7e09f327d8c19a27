// Menu E, the MA unit time: the worked values of one MA unit and a mode period.
#include <gtest/gtest.h>

#include "anomaly/ma_unit_time.hpp"
#include "numbers/number_text.hpp"

namespace orbworks {
namespace {

// Compares values as the tools display them, with a blank in the sign position of numbers that are
// not negative.
std::string shown(float v) { return format_number(v, Single); }

struct UnitCase {
    float orbits_per_day, ma_units;
    const char *unit_minutes, *unit_seconds;
    const char *hours, *minutes, *seconds;
};

// Two orbits per day make 1440 / 2 / 256 = 2.8125 minutes for one MA unit, shown as 2 minutes
// 48.75 seconds. 80 units are then 225 minutes, or 3 hours 45 minutes.
TEST(Phunit, WorkedValues) {
    const UnitCase cases[] = {
        {2, 256, " 2", " 48.75", " 12", " 0", " 0"},
        {2, 80, " 2", " 48.75", " 3", " 45", " 0"},
        {3, 50, " 1", " 52.5", " 1", " 33", " 45"},
        {2.0969f, 80, " 2", " 40.95188", " 3", " 34", " 36.15074"},
        {2, 0, " 2", " 48.75", " 0", " 0", " 0"},
        {2, -10, " 2", " 48.75", "-1", " 31", " 52.5"},  // floor: -0.46875 hours
    };
    for (const UnitCase& c : cases) {
        MaUnitTime u = ma_unit_time(c.orbits_per_day);
        // The period is computed from the unrounded minutes of one unit, not from the split
        // minutes and seconds checked below.
        ModePeriodTime p = mode_period_time(c.ma_units, u.minutes_per_ma_unit);
        EXPECT_EQ(shown(u.unit_whole_minutes), c.unit_minutes) << c.orbits_per_day;
        EXPECT_EQ(shown(u.unit_seconds), c.unit_seconds) << c.orbits_per_day;
        EXPECT_EQ(shown(p.period_whole_hours), c.hours) << c.orbits_per_day << " x " << c.ma_units;
        EXPECT_EQ(shown(p.period_whole_minutes), c.minutes) << c.orbits_per_day << " x " << c.ma_units;
        EXPECT_EQ(shown(p.period_seconds), c.seconds) << c.orbits_per_day << " x " << c.ma_units;
    }
    EXPECT_EQ(ma_unit_time(2).minutes_per_ma_unit, 2.8125f);
    EXPECT_EQ(shown(ma_unit_time(2.0969f).minutes_per_ma_unit), " 2.682531");
    EXPECT_EQ(shown(mode_period_time(80, ma_unit_time(2.0969f).minutes_per_ma_unit).period_hours), " 3.576709");
    // -10 units are -28.125 minutes. The floor of -0.46875 hours is -1, and the remaining .53125
    // hour gives the 31 minutes 52.5 seconds of the last row.
    EXPECT_EQ(mode_period_time(-10, 2.8125f).period_hours, -0.46875f);
}

// The whole screen of the worked entries is the case tests/tools/phunit/worked.

}  // namespace
}  // namespace orbworks
