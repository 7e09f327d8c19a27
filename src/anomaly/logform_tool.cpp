// Menu item H, LOGFORM: a printed log sheet, one block per event two orbits
// apart, with a form line for the observed time and the predicted time.
#include "anomaly/step_back.hpp"
#include "anomaly/standard_interval.hpp"
#include "anomaly/event_lines.hpp"
#include "shell/key_choice.hpp"
#include "shell/tools.hpp"
#include "timecalc/time_screens.hpp"

namespace orbworks {
namespace {

constexpr int kEntrySection = 300;
constexpr int kBlockSection = 400;

void print_block(Console& con, WorkingValues& w) {
    con.set_section(kBlockSection);
    // The block's whole step back; shown and stored in the order of its lines.
    const StepBack step = step_back(w.entry_hours, w.entry_minutes, w.entry_seconds);
    w.store_entry_conversion(step.entry);
    // Two zone advances bring the literal to column 29, where it does not fit:
    // the line-fit rule ends that line of blanks and starts the literal anew.
    con.put_text(Printer, "", NextZone);
    con.put_text(Printer, "", NextZone);
    put_line(con, Printer, "LOGFORM.EXE   ****************************************  ");
    put_line(con, Printer);
    put_line(con, Printer, "ACTUAL EVENT TIME:           ____HOURS,  _____MINUTES,  _____SECONDS");
    put_line(con, Printer);
    put_line(con, Printer, "Present interval is MINUS 1 hour, 6 minutes and 36.3 seconds.");
    w.store_second(kStandardInterval);
    put_line(con, Printer);
    w.store_second_conversion(step.interval);
    w.predicted_hours = step.grand_total;
    w.orbit_value = two_orbits_later(w.orbit_value);
    print_event_sheet_heading(con, w.ma_event, w.orbit_value);
    w.wrapped_hours = step.wrapped_hours;
    w.store_split(step.split);
    print_hms_line(con, Printer, 2, w.whole_hours, w.whole_minutes, w.seconds);
    put_line(con, Printer);
    put_line(con, Printer);
    put_line(con, Printer);
    w.carry_result_to_entry();
    put_line(con, Screen);
    put_line(con, Screen);
    put_line(con, Screen, "   Press R to RERUN PRINTER, press M for MENU.");
}

}  // namespace

void run_logform(Console& con, WorkingValues& w) {
    con.set_section(kEntrySection);
    con.clear_screen();
    put_line(con, Screen);
    put_line(con, Screen, "BE SURE PRINTER IS ON!!");
    put_line(con, Screen);
    put_line(con, Screen, "Entry is made in hours, minutes and seconds on separate lines.");
    put_line(con, Screen);
    w.ma_event = con.prompt_single("MA EVENT #: ");
    put_line(con, Printer, "OSCAR 13 MA EVENT PREDICTIONS by KWTRIX, Vornhaven, QX");
    put_line(con, Printer, "SUBTRACTS STANDARD INTERVAL FOR 2 ORBITS");
    put_line(con, Printer, "IF ONLY ONE ORBIT INTERVAL MANUALLY SUBTRACT 33 min., 18.15 sec.");
    const TimePeriod entry = enter_time_period(con);
    w.store_entry(entry);
    w.orbit_value = con.prompt_double("ENTER ORBIT # (NASA)     ");
    put_line(con, Printer);
    con.put_text(Printer, "INITIAL ENTRY:  ", Glued);
    con.put_number(Printer, w.entry_hours, Single, Glued);
    con.put_text(Printer, "HOURS", Glued);
    con.put_number(Printer, w.entry_minutes, Single, Glued);
    con.put_text(Printer, "MINUTES", Glued);
    con.put_number(Printer, w.entry_seconds, Single, Glued);
    con.put_text(Printer, "SECONDS", Glued);
    con.put_text(Printer, "  ORBIT #: ", Glued);
    con.put_number(Printer, w.orbit_value, Double, EndOfLine);
    put_line(con, Printer);

    do {
        print_block(con, w);
    } while (rerun_or_menu(con, w));
}

}  // namespace orbworks
