// Menu items C and D: decimal hours to hours, minutes and seconds, and back.
#include "shell/tools.hpp"
#include "timecalc/time_pieces.hpp"
#include "timecalc/time_screens.hpp"

namespace orbworks {
namespace {

// Tool C's opening steps still belong to tool B's section; from its prompt on,
// tool C and all of tool D are in section 100.
constexpr int kDifferenceSection = 40;
constexpr int kConversionSection = 100;

}  // namespace

void run_unfold(Console& con, WorkingValues& w) {
    con.set_section(kDifferenceSection);
    con.clear_screen();
    con.put_text(Screen, "CONVERTS HOURS IN DECIMAL TO HOURS, MINUTES, SECONDS.   KWTRIX", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    con.set_section(kConversionSection);
    w.value_to_split = con.prompt_single("Enter hours as decimal: ");
    HmsSplit s = split_decimal_hours(w.value_to_split);
    w.store_split(s);
    con.put_text(Screen, "", EndOfLine);
    print_hms_line(con, Screen, 2, w.whole_hours, w.whole_minutes, w.seconds);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "Press any key to continue.", EndOfLine);
    con.wait_any_key();
}

void run_foldup(Console& con, WorkingValues& w) {
    con.set_section(kConversionSection);
    con.clear_screen();
    con.put_text(Screen, "CONVERTS HOURS, MINUTES AND SECONDS  TO HOUR AND DECIMAL.  KWTRIX", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "Entry is made in hours, minutes and seconds on separate lines.", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    TimePeriod t = enter_time_period(con);
    w.store_entry(t);
    con.put_text(Screen, "", EndOfLine);
    // The conversion's first three steps, shown; its fourth after the empty line.
    DecimalHours d = to_decimal_hours(w.entry_hours, w.entry_minutes, w.entry_seconds);
    w.hours_part = d.hours_part;
    w.minutes_part = d.minutes_part;
    w.entry_seconds_total = d.seconds_total;
    print_total_seconds_line(con, w.entry_seconds_total);
    con.put_text(Screen, "", EndOfLine);
    w.entry_decimal_hours = d.decimal_hours;
    print_decimal_hours_line(con, w.entry_decimal_hours, kDecimalHoursLabel);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "Press any key to continue.", EndOfLine);
    con.wait_any_key();
}

}  // namespace orbworks
