// Menu F, FORECST: the day and time of an MA event on a NASA orbit, with the
// printed ticket.
#include "anomaly/event_lines.hpp"
#include "anomaly/orbit_relation.hpp"
#include "tool/key_choice.hpp"
#include "tool/sections.hpp"
#include "tool/tool.hpp"

namespace orbworks {
namespace {

// The prediction: its entries and every value it stores.
struct Prediction {
    float ma = 0;
    float orbit_number = 0;
    // Replaced as a whole by predict(); the screen lines, the ticket and the batch results all
    // read from it.
    MaEventTime event{};
};

// The place of each entry in kEntries and in the batch entries.
namespace entry {
// The order must follow kEntries, since these numbers index both the prompts and the batch
// entries.
enum : std::size_t { ma, orbit };
}  // namespace entry

constexpr ToolEntry kEntries[] = {{"MA", Single, " INPUT MA"},
                                  {"orbit", Single, "ORBIT # USE NASA #--PROGRAM SUBTRACTS 2 "}};

// Screen and batch both calculate here, so equal entries give equal results. Both entries must be
// set first; the orbit number goes on as typed, with no 2 taken off at this point.
void predict(Prediction& p) { p.event = predict_ma_event(p.ma, p.orbit_number); }

void predict_and_show(Console& con, Prediction& p) {
    put_line(con, Screen);
    con.put_text(Screen, "MA EVENT PREDICTION (WITH CORRECTION FACTOR)   KWTRIX, VORNHAVEN, QX", EndOfLine);
    put_line(con, Screen);
    p.ma = con.prompt_single(kEntries[entry::ma].prompt, QuestionMark);
    put_line(con, Screen);
    p.orbit_number = con.prompt_single(kEntries[entry::orbit].prompt, QuestionMark);
    predict(p);
    const MaEventTime& e = p.event;
    for (int i = 0; i < 5; ++i) put_line(con, Screen);

    // The orbit number shown is the one in the event, not the typed p.orbit_number.
    print_orbit_and_ma_line(con, e.orbit_number, p.ma);
    put_line(con, Screen);
    print_day_and_time_line(con, e.day_number, e.whole_hours, e.whole_minutes, e.whole_seconds);
    put_line(con, Screen);
    put_line(con, Screen);
    // These factors are plain text, not read from the calculation, so a change there must be
    // repeated here by hand.
    con.put_text(Screen, "NOTE: PROGRAM USES 12 SECOND CORRECTION---199.75495374", EndOfLine);
    put_line(con, Screen);
    con.put_text(Screen, " ORIGINAL FACTOR TO SUBTRACT IS 199.754977.", EndOfLine);
    put_line(con, Screen);
    con.put_text(Screen, "PRESS P TO PRINT, PRESS R TO RERUN, PRESS M FOR MENU.", EndOfLine);
}

// The ticket, from the values of the last calculation.
void print_ticket(Console& con, const Prediction& p) {
    const MaEventTime& e = p.event;
    con.set_section(section::kTicketTitle);
    con.put_text(Printer, "", NextZone);
    con.put_text(Printer, "", NextZone);
    con.put_text(Printer, "FORECST", EndOfLine);
    put_line(con, Printer);
    con.set_section(section::kTicketBody);
    con.put_text(Printer, "ORBIT #: ", Glued);
    con.put_number(Printer, e.orbit_number, Single, NextZone);
    con.put_text(Printer, "MA:  ", Glued);
    con.put_number(Printer, p.ma, Single, EndOfLine);
    put_line(con, Printer);
    con.put_text(Printer, "PREDICTED:", EndOfLine);
    con.put_text(Printer, "DAY #: ", Glued);
    con.put_number(Printer, e.day_number, Single, NextZone);
    con.put_number(Printer, e.whole_hours, Single, Glued);
    con.put_text(Printer, "HOURS    ", Glued);
    con.put_number(Printer, e.whole_minutes, Single, Glued);
    con.put_text(Printer, "MINUTES     ", Glued);
    con.put_number(Printer, e.whole_seconds, Single, Glued);
    con.put_text(Printer, "SECONDS ", EndOfLine);
    put_line(con, Printer);
    con.put_text(Printer, "ACTUAL:", EndOfLine);
    con.put_text(Printer, "", NextZone);
    // The underscores leave room to write in the actual time by hand.
    con.put_text(Printer, "HOURS_______  MINUTES_______  SECONDS_____", EndOfLine);
    put_line(con, Printer);
    put_line(con, Printer);
}

void run_forecst(Console& con) {
    // Lives outside the loop, so P can print the last prediction repeatedly without a new
    // calculation; R overwrites it.
    Prediction p;
    // The first empty line and clear screen still lie in the conversions' section.
    con.set_section(section::kConversions);
    put_line(con, Screen);
    con.clear_screen();
    for (;;) {
        con.set_section(section::kPrediction);
        predict_and_show(con, p);
        // P stays in this loop, R breaks out to the outer one for new entries, and M returns.
        for (;;) {
            const std::string_view key = key_choice(con, {"P", "R", "p", "r", "M", "m"});
            if (key == "P" || key == "p") {
                print_ticket(con, p);
                // print_ticket() leaves the ticket body section set, so it is put back before the
                // next key is read.
                con.set_section(section::kPrediction);
            } else if (key == "R" || key == "r") {
                break;
            } else {
                // Reached for M and m, and for any key later added to the list without its own
                // branch.
                return;
            }
        }
    }
}

void forecst_results(const ToolEntries& e, int, ResultSheet& sheet) {
    Prediction p;
    p.ma = e.single_entry(entry::ma);
    p.orbit_number = e.single_entry(entry::orbit);
    predict(p);
    sheet.result([&] {
        // Keys are named in the order in which the next call prints its numbers: orbit before MA,
        // the reverse of the entries.
        sheet.keys({"orbit_number", "ma"});
        print_orbit_and_ma_line(sheet.console(), p.event.orbit_number, p.ma);
        sheet.keys({"day_number", "whole_hours", "whole_minutes", "whole_seconds"});
        print_day_and_time_line(sheet.console(), p.event.day_number, p.event.whole_hours, p.event.whole_minutes,
                                p.event.whole_seconds);
    });
}

constexpr std::string_view kMenu[] = {"F. FORECST--MA Event prediction.  Entry is MA and NASA orbit #.", ""};

}  // namespace

// A const object at namespace scope is internal by default, so extern lets other files link to it;
// constinit rejects an initializer that would have to run at startup. The example follows the
// order of kEntries: MA 0, orbit 3000.
extern constinit const Tool kForecst{
    .letter = 'F',
    .menu = kMenu,
    .screen = run_forecst,
    .command = "forecst",
    .synopsis = "MA ORBIT",
    .summary = "day and time of an MA event",
    .example = "0 3000",
    .entries = kEntries,
    .results = forecst_results,
};

}  // namespace orbworks
