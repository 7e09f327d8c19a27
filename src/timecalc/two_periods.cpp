// Menu items A and B, SUMTIMES and DIFTIMES: the sum and the difference of
// two time periods, shown in decimal hours and again in hours, minutes and
// seconds.
#include <iterator>

#include "timecalc/time_lines.hpp"
#include "timecalc/time_pieces.hpp"
#include "tool/sections.hpp"
#include "tool/tool.hpp"

namespace orbworks {
namespace {

enum class Combine { Sum, Difference };

// The tool's values, in the order its steps store them.
struct TwoPeriods {
    TimePeriod first{}, second{};
    DecimalHours first_hours{}, second_hours{};
    float grand_total = 0;
    HmsSplit split{};
};

// The steps, each one stored value or group.
void convert_first(TwoPeriods& s) { s.first_hours = to_decimal_hours(s.first.hours, s.first.minutes, s.first.seconds); }
void convert_second(TwoPeriods& s) {
    s.second_hours = to_decimal_hours(s.second.hours, s.second.minutes, s.second.seconds);
}
void combine(TwoPeriods& s, Combine how) {
    s.grand_total = how == Combine::Sum ? hours_sum(s.first_hours.decimal_hours, s.second_hours.decimal_hours)
                                        : hours_difference(s.first_hours.decimal_hours, s.second_hours.decimal_hours);
    s.split = split_decimal_hours(s.grand_total);
}

// The two screens differ in their title, their section, one empty line, the
// "decimal hours: " line and the last line; everything else is shared.
void run_two_periods(Console& con, Combine how) {
    const bool sum = how == Combine::Sum;
    TwoPeriods s;
    // The title lies in the section before the tool's own: the menu's for A,
    // that of A's entries for B.
    con.set_section(sum ? section::kMenu : section::kSumEntries);
    con.clear_screen();
    con.put_text(Screen, sum ? "TOTALS TWO TIME PERIODS   KWTRIX" : "SUBTRACTS TWO TIME PERIODS   KWTRIX", EndOfLine);
    con.put_text(Screen, "Entry is made in hours, minutes and seconds on separate lines.", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    con.set_section(sum ? section::kSumEntries : section::kDifferenceEntries);
    s.first = enter_time_period(con);
    con.put_text(Screen, "", EndOfLine);
    convert_first(s);
    print_decimal_hours_line(con, s.first_hours.decimal_hours, kDecimalHoursLabel);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "Second entry is made in hours, minutes and seconds on separate lines.", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    s.second = enter_time_period(con);
    con.put_text(Screen, "", EndOfLine);
    convert_second(s);
    print_decimal_hours_line(con, s.second_hours.decimal_hours, kSecondEntryLabel);
    if (!sum) con.put_text(Screen, "", EndOfLine);
    combine(s, how);
    print_grand_total_line(con, s.grand_total, kGrandTotalLabel);
    if (sum) print_fraction_of_hour_line(con, s.split.fraction_of_hour);
    con.put_text(Screen, "", EndOfLine);
    print_hms_line(con, Screen, 2, s.split.whole_hours, s.split.whole_minutes, s.split.seconds);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, sum ? "Press any key to continue." : "Press any key to continue.  ", EndOfLine);
    con.wait_any_key();
}

// The same steps on the batch entries; the result lines without the lines
// between them.
void two_period_results(const ToolEntries& e, ResultSheet& sheet, Combine how) {
    TwoPeriods s;
    s.first = time_period_entry(e);
    s.second = time_period_entry(e, std::size(kTimePeriodEntries));  // after the first period's
    convert_first(s);
    convert_second(s);
    combine(s, how);
    sheet.result([&] {
        Console& con = sheet.console();
        sheet.keys({"decimal_hours"});
        print_decimal_hours_line(con, s.first_hours.decimal_hours, kDecimalHoursLabel);
        sheet.keys({"second_decimal_hours"});
        print_decimal_hours_line(con, s.second_hours.decimal_hours, kSecondEntryLabel);
        sheet.keys({"grand_total"});
        print_grand_total_line(con, s.grand_total, kGrandTotalLabel);
        if (how == Combine::Sum) {
            sheet.keys({"fraction_of_hour"});
            print_fraction_of_hour_line(con, s.split.fraction_of_hour);
        }
        write_hms_result(sheet, 2, s.split);
    });
}

constexpr ToolEntry kTwoPeriodEntries[] = {{"hours", Single, kHoursPrompt},
                                           {"minutes", Single, kMinutesPrompt},
                                           {"seconds", Single, kSecondsPrompt},
                                           {"second hours", Single, kHoursPrompt},
                                           {"second minutes", Single, kMinutesPrompt},
                                           {"second seconds", Single, kSecondsPrompt}};

constexpr std::string_view kSumtimesMenu[] = {"A. SUMTIMES-Totals two time periods.  Entry is hrs., min., sec."};
constexpr std::string_view kDiftimesMenu[] = {"B. DIFTIMES-Subtracts two time periods.  Entry is hrs., min., sec.", ""};

}  // namespace

extern constinit const Tool kSumtimes{
    .letter = 'A',
    .menu = kSumtimesMenu,
    .screen = [](Console& con) { run_two_periods(con, Combine::Sum); },
    .command = "sumtimes",
    .synopsis = "H M S H2 M2 S2",
    .summary = "the sum of two periods",
    .example = "1 2 3 4 5 6",
    .entries = kTwoPeriodEntries,
    .results = [](const ToolEntries& e, int, ResultSheet& sheet) { two_period_results(e, sheet, Combine::Sum); },
};

extern constinit const Tool kDiftimes{
    .letter = 'B',
    .menu = kDiftimesMenu,
    .screen = [](Console& con) { run_two_periods(con, Combine::Difference); },
    .command = "diftimes",
    .synopsis = "H M S H2 M2 S2",
    .summary = "the first period less the second",
    .example = "1 0 0 2 30 0",
    .entries = kTwoPeriodEntries,
    .results = [](const ToolEntries& e, int, ResultSheet& sheet) { two_period_results(e, sheet, Combine::Difference); },
};

}  // namespace orbworks
