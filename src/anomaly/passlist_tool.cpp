// Menu item G, PASSLIST: a printed list of events for one MA on succeeding
// orbits, each two orbits and one standard interval after the one before.
#include <string>

#include "anomaly/standard_interval.hpp"
#include "anomaly/step_back.hpp"
#include "shell/key_choice.hpp"
#include "shell/tools.hpp"
#include "timecalc/time_screens.hpp"

namespace orbworks {
namespace {

constexpr int kOpeningSection = 70;
constexpr int kEventBlockSection = 300;

void print_line(Console& con, std::string_view text) { con.put_text(Printer, text, EndOfLine); }
void screen_line(Console& con, std::string_view text) { con.put_text(Screen, text, EndOfLine); }

void print_event_block(Console& con, WorkingValues& w) {
    con.set_section(kEventBlockSection);
    print_line(con, "");
    // The block's whole step back; shown and stored in the order of its lines.
    const StepBack step = step_back(w.entry_hours, w.entry_minutes, w.entry_seconds);
    w.store_entry_conversion(step.entry);
    print_line(con, "");
    con.put_text(Printer, "       MA EVENT: ", Glued);
    con.put_number(Printer, w.ma_event, Single, Glued);
    con.put_text(Printer, "     ORBIT #:", Glued);
    con.put_number(Printer, w.orbit_number, Single, EndOfLine);
    print_line(con, "");
    store_interval(w, step.interval);
    w.event_time = step.grand_total;
    print_line(con, " EVENT TIME:");
    w.event_time = step.wrapped_hours;
    w.store_split(step.split);
    print_hms_line(con, Printer, 1, w.whole_hours, w.whole_minutes, w.seconds);
    print_line(con, "");
    w.carry_result_to_entry();
    print_line(con, "");
    print_line(con, "Interval is MINUS 1 hour,6 minutes, 36.3 seconds.");
    print_line(con, std::string(47, '*'));
    print_line(con, "");
    w.orbit_number = two_orbits_later(w.orbit_number);
    screen_line(con, "");
    screen_line(con, "");
    screen_line(con, "");
    screen_line(con, "    Press R to print NEXT ORBIT, press M for MENU.");
}

}  // namespace

void run_passlist(Console& con, WorkingValues& w) {
    con.set_section(kOpeningSection);
    screen_line(con, "");
    con.clear_screen();
    screen_line(con, "TURN LPRINTER ON WITH PAPER");

    print_line(con, "");
    con.put_text(Printer, "", NextZone);
    con.put_text(Printer, "", NextZone);
    print_line(con, "PASSLIST.BAS / PASSLIST.EXE");
    print_line(con, "");
    print_line(con, "Entry is made in hours, minutes and seconds on separate lines. KWTRIX");
    print_line(con, "");
    print_line(con, "SUBTRACTS STANDARD INTERVAL");
    print_line(con, "");

    w.ma_event = con.prompt_single("ENTER MA EVENT: ");
    print_line(con, "");
    w.entry_hours = con.prompt_single(kHoursPrompt);
    screen_line(con, "");
    w.entry_minutes = con.prompt_single(kMinutesPrompt);
    screen_line(con, "");
    w.entry_seconds = con.prompt_single(kSecondsPrompt);
    screen_line(con, "");
    w.orbit_number = con.prompt_single("ENTER ORBIT #: ");
    screen_line(con, "");

    con.put_text(Printer, "INITIAL ENTRY: ", Glued);
    con.put_number(Printer, w.entry_hours, Single, Glued);
    con.put_text(Printer, "HOURS", Glued);
    con.put_number(Printer, w.entry_minutes, Single, Glued);
    con.put_text(Printer, "MINUTES", Glued);
    con.put_number(Printer, w.entry_seconds, Single, Glued);
    con.put_text(Printer, "SECONDS     ", Glued);
    con.put_text(Printer, "ORBIT: ", Glued);
    con.put_number(Printer, w.orbit_number, Single, EndOfLine);
    print_line(con, "       " + std::string(62, '_'));
    w.orbit_number = two_orbits_later(w.orbit_number);

    do {
        print_event_block(con, w);
    } while (rerun_or_menu(con, w));
}

}  // namespace orbworks
