// Menu I, STEPBACK: an event time stepped back by the standard interval,
// event after event.
#include "anomaly/interval_step.hpp"
#include "anomaly/standard_interval.hpp"
#include "timecalc/time_lines.hpp"
#include "tool/key_choice.hpp"
#include "tool/sections.hpp"
#include "tool/tool.hpp"

namespace orbworks {
namespace {

// The time the next step starts from, and the last step.
struct Steps {
    TimePeriod entry{};
    StepBack step{};
};

// One step; the event it finds is the next step's entry.
void step(Steps& s) { s.step = step_back(s.entry.hours, s.entry.minutes, s.entry.seconds); }
void carry(Steps& s) { s.entry = stepped_entry(s.step); }

void enter_event_time(Console& con, Steps& s) {
    con.set_section(section::kStepEntry);
    s.entry = enter_time_period(con);
    con.set_section(section::kStepBack);
    put_line(con, Screen);
}

void step_and_show(Console& con, Steps& s) {
    put_line(con, Screen);
    step(s);
    print_decimal_hours_line(con, s.step.entry.decimal_hours, kDecimalHoursLabel);
    put_line(con, Screen);
    con.put_text(Screen, "Present interval is MINUS 1 hour, 6 minutes, 36.3 seconds.", EndOfLine);
    put_line(con, Screen);
    put_line(con, Screen);
    print_grand_total_line(con, s.step.grand_total, kStepGrandTotalLabel);
    print_hms_line(con, Screen, 2, s.step.split.whole_hours, s.step.split.whole_minutes, s.step.split.seconds);
    put_line(con, Screen);
    carry(s);
    put_line(con, Screen);
    con.put_text(Screen, "    Press N for NEXT event, press R to RERUN, press M for MENU.", EndOfLine);
}

void run_stepback(Console& con) {
    Steps s;
    // The heading still lies in the section of the event sheet's blocks.
    con.set_section(section::kEventSheetBlock);
    con.clear_screen();
    con.put_text(Screen, "Entry is made in hours, minutes and seconds on separate lines. KWTRIX", EndOfLine);
    con.put_text(Screen, "SUBTRACTS STANDARD INTERVAL", EndOfLine);
    put_line(con, Screen);
    enter_event_time(con, s);
    for (;;) {
        step_and_show(con, s);
        const std::string_view key = key_choice(con, {"N", "R", "M", "n", "r", "m"});
        if (key == "M" || key == "m") return;
        if (key == "R" || key == "r") enter_event_time(con, s);  // a new entry; N: the next event
    }
}

// The same steps, `count` of them; per step its decimal hours, grand total
// and event time.
void stepback_results(const ToolEntries& e, int count, ResultSheet& sheet) {
    Steps s;
    s.entry = time_period_entry(e);
    for (int i = 0; i < count; ++i) {
        step(s);
        sheet.result([&] {
            sheet.keys({"decimal_hours"});
            print_decimal_hours_line(sheet.console(), s.step.entry.decimal_hours, kDecimalHoursLabel);
            sheet.keys({"grand_total"});
            print_grand_total_line(sheet.console(), s.step.grand_total, kStepGrandTotalLabel);
            write_hms_result(sheet, 2, s.step.split);
        });
        carry(s);
    }
}

constexpr std::string_view kMenu[] = {"I. STEPBACK-Single event prediction.", ""};

}  // namespace

extern constinit const Tool kStepback{
    .letter = 'I',
    .menu = kMenu,
    .screen = run_stepback,
    .command = "stepback",
    .synopsis = "H M S",
    .summary = "event times a standard interval back",
    .example = "12 34 56",
    .entries = kTimePeriodEntries,
    .counted = true,
    .results = stepback_results,
};

}  // namespace orbworks
