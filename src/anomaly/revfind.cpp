// Menu J, REVFIND: the orbit number of an observed or calculated event time.
#include "anomaly/orbit_relation.hpp"
#include "anomaly/event_lines.hpp"
#include "shell/key_choice.hpp"
#include "shell/tools.hpp"
#include "timecalc/time_screens.hpp"

namespace orbworks {

namespace {

constexpr int kClearSection = 600;  // the clear screen still lies in the step-back section
constexpr int kSection = 700;       // from the title line on

void find_and_show(Console& con, WorkingValues& w) {
    con.put_text(Screen, "CONVERTS AN OBSERVED OR CALCULATED EVENT TIME TO AN ORBIT #--- KWTRIX", EndOfLine);
    put_line(con, Screen);
    con.put_text(Screen, "Entry is made in hours, minutes, seconds (of the event); Julian day;", EndOfLine);
    con.put_text(Screen, "and the MA (mean anomoly).", EndOfLine);
    put_line(con, Screen);
    con.put_text(Screen, "Entries are all made on separate lines.", EndOfLine);
    put_line(con, Screen);
    TimePeriod t = enter_time_period(con);
    w.store_entry(t);
    w.julian_day = con.prompt_single("ENTER WHOLE JULIAN DAY:  ");
    w.ma = con.prompt_single("ENTER MA (EVENT)         ");
    put_line(con, Screen);

    // The stages of the orbit search, in the order of the lines between them.
    DecimalHours d = to_decimal_hours(w.entry_hours, w.entry_minutes, w.entry_seconds);
    w.hours_part = d.hours_part;
    w.minutes_part = d.minutes_part;
    w.entry_seconds_total = d.seconds_total;
    put_line(con, Screen);
    w.entry_decimal_hours = d.decimal_hours;
    OrbitCount o = orbit_of_event(w.entry_decimal_hours, w.julian_day, w.ma);
    w.event_day = o.event_day;
    w.orbit_count = o.orbit_count;
    w.orbit_value = o.true_orbit_number;

    print_true_orbit_line(con, w.orbit_value);
    w.nasa_orbit_number = nasa_orbit_of(w.orbit_value);
    put_line(con, Screen);
    print_nasa_orbit_line(con, w.nasa_orbit_number);
    put_line(con, Screen);
    con.put_text(Screen, "    Press R to RERUN, press M for MENU.", EndOfLine);
}

}  // namespace

void run_revfind(Console& con, WorkingValues& w) {
    con.set_section(kClearSection);
    con.clear_screen();
    do {
        con.set_section(kSection);
        find_and_show(con, w);
    } while (rerun_or_menu(con, w));
}

}  // namespace orbworks
