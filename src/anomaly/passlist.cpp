// Menu item G, PASSLIST: a printed list of events for one MA on succeeding
// orbits, each two orbits and one standard interval after the one before.
#include <string>

#include "anomaly/event_lines.hpp"
#include "anomaly/interval_step.hpp"
#include "anomaly/standard_interval.hpp"
#include "timecalc/time_lines.hpp"
#include "tool/key_choice.hpp"
#include "tool/sections.hpp"
#include "tool/tool.hpp"

namespace orbworks {
namespace {

// The list: the MA of its events, the time the next block steps back from,
// and the orbit that block shows.
struct EventList {
    float ma_event = 0;
    TimePeriod entry{};
    float orbit_number = 0;
    StepBack step{};  // the block's step back
};

// The place of each entry in kEntries and in the batch entries.
namespace entry {
enum : std::size_t { ma_event, hours, minutes, seconds, orbit };
}  // namespace entry

constexpr ToolEntry kEntries[] = {{"MA event", Single, "ENTER MA EVENT: "},
                                  {"hours", Single, kHoursPrompt},
                                  {"minutes", Single, kMinutesPrompt},
                                  {"seconds", Single, kSecondsPrompt},
                                  {"orbit", Single, "ENTER ORBIT #: "}};

// The steps of the list. The orbit rises by 2 after the entries and at the
// end of every block; the event a block finds is the next block's entry.
void start_list(EventList& s) { s.orbit_number = two_orbits_later(s.orbit_number); }
void step_block(EventList& s) { s.step = step_back(s.entry.hours, s.entry.minutes, s.entry.seconds); }
void end_block(EventList& s) {
    s.entry = stepped_entry(s.step);
    s.orbit_number = two_orbits_later(s.orbit_number);
}

void write_hms(Console& con, const StepBack& step) {
    print_hms_line(con, Printer, 1, step.split.whole_hours, step.split.whole_minutes, step.split.seconds);
}

void print_event_block(Console& con, EventList& s) {
    con.set_section(section::kEventListBlock);
    put_line(con, Printer);
    step_block(s);
    put_line(con, Printer);
    print_event_list_heading(con, s.ma_event, s.orbit_number);
    put_line(con, Printer);
    put_line(con, Printer, " EVENT TIME:");
    write_hms(con, s.step);
    put_line(con, Printer);
    put_line(con, Printer);
    put_line(con, Printer, "Interval is MINUS 1 hour,6 minutes, 36.3 seconds.");
    put_line(con, Printer, std::string(47, '*'));
    put_line(con, Printer);
    end_block(s);
    put_line(con, Screen);
    put_line(con, Screen);
    put_line(con, Screen);
    put_line(con, Screen, "    Press R to print NEXT ORBIT, press M for MENU.");
}

void run_passlist(Console& con) {
    EventList s;
    // The opening and the entries still lie in the section of F's ticket.
    con.set_section(section::kTicketBody);
    put_line(con, Screen);
    con.clear_screen();
    put_line(con, Screen, "TURN LPRINTER ON WITH PAPER");

    put_line(con, Printer);
    con.put_text(Printer, "", NextZone);
    con.put_text(Printer, "", NextZone);
    put_line(con, Printer, "PASSLIST.BAS / PASSLIST.EXE");
    put_line(con, Printer);
    put_line(con, Printer, "Entry is made in hours, minutes and seconds on separate lines. KWTRIX");
    put_line(con, Printer);
    put_line(con, Printer, "SUBTRACTS STANDARD INTERVAL");
    put_line(con, Printer);

    s.ma_event = con.prompt_single(kEntries[entry::ma_event].prompt);
    put_line(con, Printer);
    s.entry.hours = con.prompt_single(kEntries[entry::hours].prompt);
    put_line(con, Screen);
    s.entry.minutes = con.prompt_single(kEntries[entry::minutes].prompt);
    put_line(con, Screen);
    s.entry.seconds = con.prompt_single(kEntries[entry::seconds].prompt);
    put_line(con, Screen);
    s.orbit_number = con.prompt_single(kEntries[entry::orbit].prompt);
    put_line(con, Screen);

    con.put_text(Printer, "INITIAL ENTRY: ", Glued);
    con.put_number(Printer, s.entry.hours, Single, Glued);
    con.put_text(Printer, "HOURS", Glued);
    con.put_number(Printer, s.entry.minutes, Single, Glued);
    con.put_text(Printer, "MINUTES", Glued);
    con.put_number(Printer, s.entry.seconds, Single, Glued);
    con.put_text(Printer, "SECONDS     ", Glued);
    con.put_text(Printer, "ORBIT: ", Glued);
    con.put_number(Printer, s.orbit_number, Single, EndOfLine);
    put_line(con, Printer, "       " + std::string(62, '_'));
    start_list(s);

    do {
        print_event_block(con, s);
    } while (rerun_or_menu(con));
}

// The same steps, `count` blocks; per block its heading and its event time.
void passlist_results(const ToolEntries& e, int count, ResultSheet& sheet) {
    EventList s;
    s.ma_event = e.single_entry(entry::ma_event);
    s.entry = {e.single_entry(entry::hours), e.single_entry(entry::minutes), e.single_entry(entry::seconds)};
    s.orbit_number = e.single_entry(entry::orbit);
    start_list(s);
    for (int i = 0; i < count; ++i) {
        step_block(s);
        sheet.result([&] {
            sheet.keys({"ma_event", "orbit_number"});
            print_event_list_heading(sheet.console(), s.ma_event, s.orbit_number);
            write_hms_result(sheet, 1, s.step.split);
        });
        end_block(s);
    }
}

constexpr std::string_view kMenu[] = {"G. PASSLIST-PRINTS MA events for specific succeeding MA.", ""};

}  // namespace

extern constinit const Tool kPasslist{
    .letter = 'G',
    .menu = kMenu,
    .screen = run_passlist,
    .command = "passlist",
    .synopsis = "MA-EVENT H M S ORBIT",
    .summary = "event list blocks, as printed",
    .example = "128 12 34 56 3000",
    .entries = kEntries,
    .counted = true,
    .channel = Printer,
    .results = passlist_results,
};

}  // namespace orbworks
