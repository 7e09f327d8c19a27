// Menu I, STEPBACK: an event time stepped back by the standard interval,
// event after event.
#include "anomaly/standard_interval.hpp"
#include "anomaly/step_back.hpp"
#include "shell/tools.hpp"
#include "timecalc/time_screens.hpp"

namespace orbworks {

namespace {

constexpr int kHeadingSection = 400;  // the heading still lies in the event sheet's section
constexpr int kEntrySection = 500;    // the time entry
constexpr int kStepSection = 600;     // from the empty line after the entry

void enter_event_time(Console& con, WorkingValues& w) {
    con.set_section(kEntrySection);
    TimePeriod t = enter_time_period(con);
    w.store_entry(t);
    con.set_section(kStepSection);
    put_line(con, Screen);
}

void step_and_show(Console& con, WorkingValues& w) {
    put_line(con, Screen);
    StepBack s = step_back(w.entry_hours, w.entry_minutes, w.entry_seconds);
    w.store_entry_conversion(s.entry);
    print_decimal_hours_line(con, w.entry_decimal_hours, kDecimalHoursLabel);
    put_line(con, Screen);
    con.put_text(Screen, "Present interval is MINUS 1 hour, 6 minutes, 36.3 seconds.", EndOfLine);
    put_line(con, Screen);
    store_interval(w, s.interval);
    put_line(con, Screen);
    w.grand_total = s.grand_total;
    print_grand_total_line(con, w.grand_total, kStepGrandTotalLabel);
    w.wrapped_hours = s.wrapped_hours;
    w.store_split(s.split);
    print_hms_line(con, Screen, 2, w.whole_hours, w.whole_minutes, w.seconds);
    put_line(con, Screen);
    w.carry_result_to_entry();
    put_line(con, Screen);
    con.put_text(Screen, "    Press N for NEXT event, press R to RERUN, press M for MENU.", EndOfLine);
}

}  // namespace

void run_stepback(Console& con, WorkingValues& w) {
    con.set_section(kHeadingSection);
    con.clear_screen();
    con.put_text(Screen, "Entry is made in hours, minutes and seconds on separate lines. KWTRIX", EndOfLine);
    con.put_text(Screen, "SUBTRACTS STANDARD INTERVAL", EndOfLine);
    put_line(con, Screen);
    enter_event_time(con, w);
    for (;;) {
        step_and_show(con, w);
        for (;;) {
            w.key_text = con.read_key_now();
            if (w.key_text == "N") {
                break;
            } else if (w.key_text == "R") {
                enter_event_time(con, w);
                break;
            } else if (w.key_text == "M") {
                return;
            } else if (w.key_text == "n") {
                break;
            } else if (w.key_text == "r") {
                enter_event_time(con, w);
                break;
            } else if (w.key_text == "m") {
                return;
            }
        }
    }
}

}  // namespace orbworks
