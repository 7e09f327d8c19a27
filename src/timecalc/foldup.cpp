// Menu item D, FOLDUP: hours, minutes and seconds to decimal hours.
#include "timecalc/time_lines.hpp"
#include "timecalc/time_pieces.hpp"
#include "tool/sections.hpp"
#include "tool/tool.hpp"

namespace orbworks {
namespace {

// The screen form of the tool. Its values stay in locals, so nothing carries over to another tool.
// Entries of 1, 30 and 0 show 5400 total seconds, then 1.5 decimal hours.
void run_foldup(Console& con) {
    con.set_section(section::kConversions);
    con.clear_screen();
    con.put_text(Screen, "CONVERTS HOURS, MINUTES AND SECONDS  TO HOUR AND DECIMAL.  KWTRIX", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "Entry is made in hours, minutes and seconds on separate lines.", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    const TimePeriod t = enter_time_period(con);
    con.put_text(Screen, "", EndOfLine);
    // The conversion is one step; its last value is shown after an empty line.
    const DecimalHours d = to_decimal_hours(t.hours, t.minutes, t.seconds);
    print_total_seconds_line(con, d.seconds_total);
    con.put_text(Screen, "", EndOfLine);
    print_decimal_hours_line(con, d.decimal_hours, kDecimalHoursLabel);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "Press any key to continue.", EndOfLine);
    con.wait_any_key();
}

// The batch form takes its entries from e instead of prompting, but uses the same conversion and
// line printers as the screen, so both give the same numbers and wording. The int argument is not
// used.
void foldup_results(const ToolEntries& e, int, ResultSheet& sheet) {
    const TimePeriod t = time_period_entry(e);
    const DecimalHours d = to_decimal_hours(t.hours, t.minutes, t.seconds);
    sheet.result([&] {
        // Each keys call names the number in the line printed after it, so the two must stay
        // paired and in this order.
        sheet.keys({"seconds_total"});
        print_total_seconds_line(sheet.console(), d.seconds_total);
        sheet.keys({"decimal_hours"});
        print_decimal_hours_line(sheet.console(), d.decimal_hours, kDecimalHoursLabel);
    });
}

constexpr std::string_view kMenu[] = {"D. FOLDUP---Converts hrs., min., sec. to decimal hours.", ""};

}  // namespace

// A const at namespace scope is private to its source file unless declared extern, which lets
// other files refer to this entry. constinit makes the compiler reject any initializer that would
// have to run at startup, so the entry is ready before dynamic initialization begins.
extern constinit const Tool kFoldup{
    .letter = 'D',
    .menu = kMenu,
    .screen = run_foldup,
    .command = "foldup",
    .synopsis = "H M S",
    .summary = "total seconds and decimal hours",
    .example = "1 30 0",
    .entries = kTimePeriodEntries,
    .results = foldup_results,
};

}  // namespace orbworks
