// Menu item H, LOGFORM: a printed log sheet, one block per event two orbits
// apart, with a form line for the observed time and the predicted time.
#include "anomaly/event_lines.hpp"
#include "anomaly/interval_step.hpp"
#include "anomaly/standard_interval.hpp"
#include "timecalc/time_lines.hpp"
#include "tool/key_choice.hpp"
#include "tool/sections.hpp"
#include "tool/tool.hpp"

namespace orbworks {
namespace {

// The sheet: the MA of its events, the time the next block steps back from,
// and the orbit, a double, that the last block showed.
struct EventSheet {
    float ma_event = 0;
    TimePeriod entry{};
    double orbit_value = 0;
    StepBack step{};  // the block's step back
};

// The place of each entry in kEntries and in the batch entries.
namespace entry {
enum : std::size_t { ma_event, hours, minutes, seconds, orbit };
}  // namespace entry

constexpr ToolEntry kEntries[] = {{"MA event", Single, "MA EVENT #: "},
                                  {"hours", Single, kHoursPrompt},
                                  {"minutes", Single, kMinutesPrompt},
                                  {"seconds", Single, kSecondsPrompt},
                                  {"orbit", Double, "ENTER ORBIT # (NASA)     "}};

// The steps of a block, in their order: the step back, the orbit two
// later, and the event found as the next block's entry.
void step_block(EventSheet& s) { s.step = step_back(s.entry.hours, s.entry.minutes, s.entry.seconds); }
void next_orbit(EventSheet& s) { s.orbit_value = two_orbits_later(s.orbit_value); }
void end_block(EventSheet& s) { s.entry = stepped_entry(s.step); }

void print_block(Console& con, EventSheet& s) {
    con.set_section(section::kEventSheetBlock);
    step_block(s);
    // Two zone advances bring the literal to column 29, where it does not fit:
    // the line-fit rule ends that line of blanks and starts the literal anew.
    con.put_text(Printer, "", NextZone);
    con.put_text(Printer, "", NextZone);
    put_line(con, Printer, "LOGFORM.EXE   ****************************************  ");
    put_line(con, Printer);
    put_line(con, Printer, "ACTUAL EVENT TIME:           ____HOURS,  _____MINUTES,  _____SECONDS");
    put_line(con, Printer);
    put_line(con, Printer, "Present interval is MINUS 1 hour, 6 minutes and 36.3 seconds.");
    put_line(con, Printer);
    next_orbit(s);
    print_event_sheet_heading(con, s.ma_event, s.orbit_value);
    print_hms_line(con, Printer, 2, s.step.split.whole_hours, s.step.split.whole_minutes, s.step.split.seconds);
    put_line(con, Printer);
    put_line(con, Printer);
    put_line(con, Printer);
    end_block(s);
    put_line(con, Screen);
    put_line(con, Screen);
    put_line(con, Screen, "   Press R to RERUN PRINTER, press M for MENU.");
}

void run_logform(Console& con) {
    EventSheet s;
    // The opening and the entries still lie in the section of G's blocks.
    con.set_section(section::kEventListBlock);
    con.clear_screen();
    put_line(con, Screen);
    put_line(con, Screen, "BE SURE PRINTER IS ON!!");
    put_line(con, Screen);
    put_line(con, Screen, "Entry is made in hours, minutes and seconds on separate lines.");
    put_line(con, Screen);
    s.ma_event = con.prompt_single(kEntries[entry::ma_event].prompt);
    put_line(con, Printer, "OSCAR 13 MA EVENT PREDICTIONS by KWTRIX, Vornhaven, QX");
    put_line(con, Printer, "SUBTRACTS STANDARD INTERVAL FOR 2 ORBITS");
    put_line(con, Printer, "IF ONLY ONE ORBIT INTERVAL MANUALLY SUBTRACT 33 min., 18.15 sec.");
    s.entry = enter_time_period(con);
    s.orbit_value = con.prompt_double(kEntries[entry::orbit].prompt);
    put_line(con, Printer);
    con.put_text(Printer, "INITIAL ENTRY:  ", Glued);
    con.put_number(Printer, s.entry.hours, Single, Glued);
    con.put_text(Printer, "HOURS", Glued);
    con.put_number(Printer, s.entry.minutes, Single, Glued);
    con.put_text(Printer, "MINUTES", Glued);
    con.put_number(Printer, s.entry.seconds, Single, Glued);
    con.put_text(Printer, "SECONDS", Glued);
    con.put_text(Printer, "  ORBIT #: ", Glued);
    con.put_number(Printer, s.orbit_value, Double, EndOfLine);
    put_line(con, Printer);

    do {
        print_block(con, s);
    } while (rerun_or_menu(con));
}

// The same steps, `count` blocks; per block its heading and its event time.
void logform_results(const ToolEntries& e, int count, ResultSheet& sheet) {
    EventSheet s;
    s.ma_event = e.single_entry(entry::ma_event);
    s.entry = {e.single_entry(entry::hours), e.single_entry(entry::minutes), e.single_entry(entry::seconds)};
    s.orbit_value = e.double_entry(entry::orbit);
    for (int i = 0; i < count; ++i) {
        step_block(s);
        next_orbit(s);
        sheet.result([&] {
            sheet.keys({"ma_event", "orbit_number"});
            print_event_sheet_heading(sheet.console(), s.ma_event, s.orbit_value);
            write_hms_result(sheet, 2, s.step.split);
        });
        end_block(s);
    }
}

constexpr std::string_view kMenu[] = {"H. LOGFORM--PRINTS MA event information.", ""};

}  // namespace

extern constinit const Tool kLogform{
    .letter = 'H',
    .menu = kMenu,
    .screen = run_logform,
    .command = "logform",
    .synopsis = "MA-EVENT H M S ORBIT",
    .summary = "event sheet blocks, as printed",
    .example = "128 12 34 56 3000",
    .entries = kEntries,
    .counted = true,
    .channel = Printer,
    .results = logform_results,
};

}  // namespace orbworks
