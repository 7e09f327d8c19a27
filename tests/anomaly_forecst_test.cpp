// Menu F, the MA event prediction: the worked events of the orbit relation,
// a whole orbit of MA as the next orbit, and a rerun below the old results.
#include <gtest/gtest.h>

#include "anomaly/orbit_relation.hpp"
#include "numbers/number_text.hpp"
#include "scripted_host.hpp"
#include "tool_cases.hpp"
#include "program/tool_list.hpp"

namespace orbworks {
namespace {

using testing::lines;
using testing::operator+;
using testing::run_tool_with;
using testing::typed;

// The inputs, then the expected day and time, which are whole numbers held in singles.
struct EventCase {
    float ma, orbit;
    float day_number, hours, minutes, seconds;
};

TEST(Forecst, WorkedEvents) {
    const EventCase cases[] = {
        {0, 3000, 1229, 21, 51, 40},
        {128, 3000, 1230, 3, 34, 58},
        {0, 1000, 276, 3, 56, 51},
        {255, 2500, 991, 22, 46, 57},
        // Single-precision steps of 10.546875 s: small MA changes often change nothing.
        {0.01f, 3000, 1229, 21, 51, 40},
        {0.02f, 3000, 1229, 21, 51, 40},
        {0.03f, 3000, 1229, 21, 51, 40},
        {0.05f, 3000, 1229, 21, 51, 51},
        {0.2f, 3000, 1229, 21, 52, 12},
        // Before the epoch: negative day numbers, the time counted forward.
        {0, 420, -1, 13, 52, 22},
        {0, 2, -200, 5, 52, 51},
        {0, 421, 0, 1, 19, 4},
    };
    for (const EventCase& c : cases) {
        MaEventTime e = predict_ma_event(c.ma, c.orbit);
        EXPECT_EQ(e.orbit_number, c.orbit);
        EXPECT_EQ(e.true_orbit_number, c.orbit - 2);
        EXPECT_EQ(e.day_number, c.day_number) << c.ma << " on " << c.orbit;
        EXPECT_EQ(e.whole_hours, c.hours) << c.ma << " on " << c.orbit;
        EXPECT_EQ(e.whole_minutes, c.minutes) << c.ma << " on " << c.orbit;
        EXPECT_EQ(e.whole_seconds, c.seconds) << c.ma << " on " << c.orbit;
    }
    // Compared without tolerance, since the later fields are cut from this stored day:
    // .910888671875 day is 21.861328125 hours, .861328125 hour is 51.6796875 minutes, and .6796875
    // minute is 40.78125 seconds.
    EXPECT_EQ(predict_ma_event(0, 3000).event_day, 1229.910888671875f);
    EXPECT_EQ(predict_ma_event(0, 3000).seconds_with_fraction, 40.78125f);  // cut to 40
    EXPECT_EQ(predict_ma_event(128, 3000).seconds_with_fraction, 58.828125f);
    // The day number is the floor, not the cut value: -.4219607 gives day -1 and leaves .5780393
    // day, which is 13 hours, 52 minutes and 22 seconds counted forward.
    EXPECT_EQ(format_number(predict_ma_event(0, 420).event_day, Single), "-.4219607");
    EXPECT_EQ(format_number(predict_ma_event(0, 421).event_day, Single), " 5.491254E-02");
}

// 256 MA units make one orbit, so 2999 - 2 + 256/256 and 3000 - 2 + 0 are the same 2998 orbits.
// The results must agree to the last bit. The orbit numbers are left out because they keep the
// entries and so differ.
TEST(Forecst, FullOrbitOfMaEqualsTheNextOrbit) {
    MaEventTime a = predict_ma_event(256, 2999);
    MaEventTime b = predict_ma_event(0, 3000);
    EXPECT_EQ(a.event_day, b.event_day);
    EXPECT_EQ(a.day_number, b.day_number);
    EXPECT_EQ(a.whole_hours, b.whole_hours);
    EXPECT_EQ(a.whole_minutes, b.whole_minutes);
    EXPECT_EQ(a.whole_seconds, b.whole_seconds);
}

// The screen text that one rerun adds, from the empty line before the title to the key prompt. The
// entries appear as typed, and the two result lines are passed in whole, blanks at their ends
// included.
std::string block(std::string_view ma, std::string_view orbit, std::string_view line9, std::string_view line11) {
    std::string m = " INPUT MA? " + std::string(ma);
    std::string o = "ORBIT # USE NASA #--PROGRAM SUBTRACTS 2 ? " + std::string(orbit);
    return lines({"",
                  "MA EVENT PREDICTION (WITH CORRECTION FACTOR)   KWTRIX, VORNHAVEN, QX",
                  "",
                  m,
                  "",
                  o,
                  "",
                  "",
                  "",
                  "",
                  "",
                  line9,
                  "",
                  line11,
                  "",
                  "",
                  "NOTE: PROGRAM USES 12 SECOND CORRECTION---199.75495374",
                  "",
                  " ORIGINAL FACTOR TO SUBTRACT IS 199.754977.",
                  "",
                  "PRESS P TO PRINT, PRESS R TO RERUN, PRESS M FOR MENU."});
}

// The worked screen of MA 0 on orbit 3000, its ticket and its batch lines are
// a case of tests/tools/forecst/.
TEST(Forecst, RerunWritesBelowTheOldResults) {
    // R and r both start another run and m leaves. These keys are typed without a line end, so in
    // "R128" the key R is followed at once by the new MA entry. The expected transcript is the
    // first run's file with two blocks appended, which fails if a rerun clears the screen.
    auto r = run_tool_with(testing::tool_screen('F'), typed("0\n3000\nR128\n3000\nr256\n2999\nm"));
    // MA 256 on orbit 2999 shows the same day and time as MA 0 on orbit 3000, while its orbit line
    // keeps 2999.
    const std::string line11 = "DAY #:  1229   21 HOURS      51 MINUTES        40 SECONDS ";
    EXPECT_EQ(r.transcript, testing::tool_case_file("forecst", "ticket") +
                                block("128", "3000", "ORBIT #:  3000              MA:  128 ",
                                      "DAY #:  1230   3 HOURS      34 MINUTES        58 SECONDS ") +
                                block("256", "2999", "ORBIT #:  2999              MA:  256 ", line11));
    // P is never pressed, so nothing may reach the printer.
    EXPECT_EQ(r.printed, "");
}

}  // namespace
}  // namespace orbworks
