// Menu E, PHUNIT: the time per MA unit and per mode period.
#include "anomaly/event_lines.hpp"
#include "anomaly/ma_unit_time.hpp"
#include "shell/tools.hpp"

namespace orbworks {

namespace {
constexpr int kSection = 100;  // the whole tool
}

void run_phunit(Console& con, WorkingValues& w) {
    con.set_section(kSection);
    con.put_text(Screen, "", EndOfLine);
    con.clear_screen();
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "    MEAN ANOMALY TIME CALCULATION (PHASE 256) per MA UNIT  KWTRIX", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    w.orbits_per_day = con.prompt_single("  ORBITS PER DAY       ");

    MaUnitTime u = ma_unit_time(w.orbits_per_day);
    w.minutes_per_ma_unit = u.minutes_per_ma_unit;
    w.unit_whole_minutes = u.unit_whole_minutes;
    w.unit_fraction_of_minute = u.unit_fraction_of_minute;
    w.unit_seconds = u.unit_seconds;

    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "MINUTES/PHASE ANGLE:", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    print_unit_time_line(con, w.unit_whole_minutes, w.unit_seconds);
    con.put_text(Screen, "", EndOfLine);
    w.ma_units_per_mode_period = con.prompt_single("MA UNITS PER MODE (B or JL) PERIOD: ");
    con.put_text(Screen, "", EndOfLine);

    // Steps 15 and 17 around a blank line; only the first can fail.
    ModePeriodTime p = mode_period_time(w.ma_units_per_mode_period, w.minutes_per_ma_unit);
    w.period_hours = p.period_hours;
    con.put_text(Screen, "", EndOfLine);
    w.period_whole_hours = p.period_whole_hours;
    w.period_fraction_of_hour = p.period_fraction_of_hour;
    w.period_minutes_with_fraction = p.period_minutes_with_fraction;
    w.period_whole_minutes = p.period_whole_minutes;
    w.period_seconds = p.period_seconds;

    con.put_text(Screen, "TOTAL TIME FOR JL PERIOD:", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    print_mode_period_line(con, w.period_whole_hours, w.period_whole_minutes, w.period_seconds);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "Press any key to continue.", EndOfLine);
    con.wait_any_key();
}

}  // namespace orbworks
