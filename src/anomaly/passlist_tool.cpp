// Menu item G, PASSLIST: a printed list of events for one MA on succeeding
// orbits, each two orbits and one standard interval after the one before.
#include <string>

#include "anomaly/standard_interval.hpp"
#include "anomaly/step_back.hpp"
#include "anomaly/event_lines.hpp"
#include "shell/key_choice.hpp"
#include "shell/tools.hpp"
#include "timecalc/time_screens.hpp"

namespace orbworks {
namespace {

// The opening and the entries run under the first section number; each block sets the second one
// again.
constexpr int kOpeningSection = 70;
constexpr int kEventBlockSection = 300;

// Prints one block and prepares the next. The MA, the entry time and the orbit number must be in w
// before the call, with the orbit already advanced to the one this block shows.
void print_event_block(Console& con, WorkingValues& w) {
    con.set_section(kEventBlockSection);
    put_line(con, Printer);
    // The block's whole step back; shown and stored in the order of its lines.
    const StepBack step = step_back(w.entry_hours, w.entry_minutes, w.entry_seconds);
    w.store_entry_conversion(step.entry);
    put_line(con, Printer);
    // The heading must come before the orbit is advanced further down, or the event would be
    // listed under the next block's orbit.
    print_event_list_heading(con, w.ma_event, w.orbit_number);
    put_line(con, Printer);
    store_interval(w, step.interval);
    w.event_time = step.grand_total;
    put_line(con, Printer, " EVENT TIME:");
    // Replaces the raw difference stored just above. An entry of 0:30:00 less 1:06:36.3 is about
    // -0.610 hours and wraps to 23.390. An entry of 2:00:00 leaves 0.890, which is also below 1,
    // so it becomes 24.890 and prints with hour 24.
    w.event_time = step.wrapped_hours;
    w.store_split(step.split);
    print_hms_line(con, Printer, 1, w.whole_hours, w.whole_minutes, w.seconds);
    put_line(con, Printer);
    // Must follow store_split, as the next block steps back from the event found here and not from
    // the typed time.
    w.carry_result_to_entry();
    put_line(con, Printer);
    put_line(con, Printer, "Interval is MINUS 1 hour,6 minutes, 36.3 seconds.");
    put_line(con, Printer, std::string(47, '*'));
    put_line(con, Printer);
    w.orbit_number = two_orbits_later(w.orbit_number);
    put_line(con, Screen);
    put_line(con, Screen);
    put_line(con, Screen);
    put_line(con, Screen, "    Press R to print NEXT ORBIT, press M for MENU.");
}

}  // namespace

// Takes the entries once, then prints blocks from the values kept in w, so each further block
// continues the list without asking again.
void run_passlist(Console& con, WorkingValues& w) {
    con.set_section(kOpeningSection);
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

    w.ma_event = con.prompt_single("ENTER MA EVENT: ");
    put_line(con, Printer);
    w.entry_hours = con.prompt_single(kHoursPrompt);
    put_line(con, Screen);
    w.entry_minutes = con.prompt_single(kMinutesPrompt);
    put_line(con, Screen);
    w.entry_seconds = con.prompt_single(kSecondsPrompt);
    put_line(con, Screen);
    w.orbit_number = con.prompt_single("ENTER ORBIT #: ");
    put_line(con, Screen);

    con.put_text(Printer, "INITIAL ENTRY: ", Glued);
    con.put_number(Printer, w.entry_hours, Single, Glued);
    con.put_text(Printer, "HOURS", Glued);
    con.put_number(Printer, w.entry_minutes, Single, Glued);
    con.put_text(Printer, "MINUTES", Glued);
    con.put_number(Printer, w.entry_seconds, Single, Glued);
    con.put_text(Printer, "SECONDS     ", Glued);
    con.put_text(Printer, "ORBIT: ", Glued);
    // Printed before the advance below, so this line shows the orbit as typed.
    con.put_number(Printer, w.orbit_number, Single, EndOfLine);
    put_line(con, Printer, "       " + std::string(62, '_'));
    // The first block already lies two orbits on: an entry of 3000 is listed as 3002, then 3004.
    w.orbit_number = two_orbits_later(w.orbit_number);

    do {
        print_event_block(con, w);
    } while (rerun_or_menu(con, w));
}

}  // namespace orbworks
