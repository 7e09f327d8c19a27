// Menu J, the orbit number of an event time: the worked orbits.
#include <gtest/gtest.h>

#include "anomaly/orbit_relation.hpp"
#include "numbers/number_text.hpp"

namespace orbworks {
namespace {

struct OrbitCase {
    float hours, minutes, seconds, julian_day, ma;
    double true_orbit;
    const char* nasa_shown;
};

TEST(Revfind, WorkedOrbits) {
    const OrbitCase cases[] = {
        {12, 0, 0, 40, 0, 503.81307983398438, " 505.8131"},    {12, 0, 0, 40, 64, 503.56307983398438, " 505.5631"},
        {0, 0, 0, 1, 0, 420.98184204101562, " 422.9818"},      {0, 0, 0, 0, 0, 418.88485717773438, " 420.8849"},
        {3, 27, 15, 45, 128, 513.0513916015625, " 515.0514"},  {23, 59, 59, 365, 255, 1185.388427734375, " 1187.388"},
        {12, 0, 0, 40, 512, 501.81307983398438, " 503.8131"},  // MA as typed: two orbits lower
        {12, 0, 0, 40, -256, 504.81307983398438, " 506.8131"},
    };
    for (const OrbitCase& c : cases) {
        EventOrbit e = find_event_orbit(c.hours, c.minutes, c.seconds, c.julian_day, c.ma);
        EXPECT_EQ(e.true_orbit_number, c.true_orbit) << c.julian_day << " MA " << c.ma;
        EXPECT_EQ(format_number(e.nasa_orbit_number, Single), c.nasa_shown) << c.julian_day << " MA " << c.ma;
    }
    EXPECT_EQ(find_event_orbit(12, 0, 0, 40, 0).event_day, 40.5f);
    EXPECT_EQ(format_number(find_event_orbit(12, 0, 0, 40, 0).true_orbit_number, Double), " 503.8130798339844");

    EventOrbit e = find_event_orbit(3, 27, 15, 45, 128);
    EXPECT_EQ(e.time.decimal_hours, 3.4541666507720947f);
    EXPECT_EQ(e.event_day, 45.143924713134766f);
    EXPECT_EQ(e.orbit_count, 513.5513916015625f);

    EventOrbit year_end = find_event_orbit(23, 59, 59, 365, 255);
    EXPECT_EQ(year_end.event_day, 366.0f);  // rounds to the next day in single precision
    EXPECT_EQ(year_end.orbit_count, 1186.384521484375f);
}

// The whole screen of a search, a rerun and the return is the case
// tests/tools/revfind/rerun.

}  // namespace
}  // namespace orbworks
