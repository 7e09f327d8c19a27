// Menu items A and B: the sum and the difference of two time periods, shown
// in decimal hours and again in hours, minutes and seconds.
#include "shell/tools.hpp"
#include "timecalc/time_pieces.hpp"
#include "timecalc/time_screens.hpp"

namespace orbworks {
namespace {

// The section that holds the steps before a tool's own first section opens:
// the menu's for tool A, tool A's for tool B.
constexpr int kMenuSection = 5;
constexpr int kSumSection = 20;
constexpr int kDifferenceSection = 40;

enum class Combine { Sum, Difference };

void enter_first_period(Console& con, WorkingValues& w) {
    TimePeriod t = enter_time_period(con);
    w.store_entry(t);
}

void convert_first_period(WorkingValues& w) {
    DecimalHours d = to_decimal_hours(w.entry_hours, w.entry_minutes, w.entry_seconds);
    w.store_entry_conversion(d);
}

void enter_second_period(Console& con, WorkingValues& w) {
    TimePeriod t = enter_time_period(con);
    w.store_second(t);
}

void convert_second_period(WorkingValues& w) {
    DecimalHours d = to_decimal_hours(w.second_hours, w.second_minutes, w.second_seconds);
    w.store_second_conversion(d);
}

void split_grand_total(WorkingValues& w) {
    w.value_to_split = w.grand_total;
    HmsSplit s = split_decimal_hours(w.value_to_split);
    w.store_split(s);
}

// The two screens differ in their title, their section, one empty line, the
// "decimal hours: " line and the last line; everything else is shared.
void run_two_periods(Console& con, WorkingValues& w, Combine combine) {
    const bool sum = combine == Combine::Sum;
    con.set_section(sum ? kMenuSection : kSumSection);
    con.clear_screen();
    con.put_text(Screen, sum ? "TOTALS TWO TIME PERIODS   KWTRIX" : "SUBTRACTS TWO TIME PERIODS   KWTRIX", EndOfLine);
    con.put_text(Screen, "Entry is made in hours, minutes and seconds on separate lines.", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    con.set_section(sum ? kSumSection : kDifferenceSection);
    enter_first_period(con, w);
    con.put_text(Screen, "", EndOfLine);
    convert_first_period(w);
    print_decimal_hours_line(con, w.entry_decimal_hours, kDecimalHoursLabel);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "Second entry is made in hours, minutes and seconds on separate lines.", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    enter_second_period(con, w);
    con.put_text(Screen, "", EndOfLine);
    convert_second_period(w);
    print_decimal_hours_line(con, w.second_decimal_hours, kSecondEntryLabel);
    if (!sum) con.put_text(Screen, "", EndOfLine);
    w.grand_total = sum ? hours_sum(w.entry_decimal_hours, w.second_decimal_hours)
                        : hours_difference(w.entry_decimal_hours, w.second_decimal_hours);
    print_grand_total_line(con, w.grand_total, kGrandTotalLabel);
    split_grand_total(w);
    if (sum) print_fraction_of_hour_line(con, w.fraction_of_hour);
    con.put_text(Screen, "", EndOfLine);
    print_hms_line(con, Screen, 2, w.whole_hours, w.whole_minutes, w.seconds);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, sum ? "Press any key to continue." : "Press any key to continue.  ", EndOfLine);
    con.wait_any_key();
}

}  // namespace

void run_sumtimes(Console& con, WorkingValues& w) { run_two_periods(con, w, Combine::Sum); }

void run_diftimes(Console& con, WorkingValues& w) { run_two_periods(con, w, Combine::Difference); }

}  // namespace orbworks
