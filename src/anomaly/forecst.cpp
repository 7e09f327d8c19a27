// Menu F, FORECST: the day and time of an MA event on a NASA orbit, with the
// printed ticket.
#include "anomaly/orbit_relation.hpp"
#include "anomaly/event_lines.hpp"
#include "shell/tools.hpp"

namespace orbworks {

namespace {

constexpr int kStartSection = 100;   // the empty line and the clear screen
constexpr int kScreenSection = 30;   // heading, entry, results and the key loop
constexpr int kTicketSection = 60;   // the ticket's first two lines
constexpr int kTicketOrbitSection = 70;  // the ticket from its "ORBIT #: " line

void predict_and_show(Console& con, WorkingValues& w) {
    put_line(con, Screen);
    con.put_text(Screen, "MA EVENT PREDICTION (WITH CORRECTION FACTOR)   KWTRIX, VORNHAVEN, QX", EndOfLine);
    put_line(con, Screen);
    w.ma = con.prompt_single(" INPUT MA", QuestionMark);
    put_line(con, Screen);
    w.orbit_number = con.prompt_single("ORBIT # USE NASA #--PROGRAM SUBTRACTS 2 ", QuestionMark);

    MaEventTime e = predict_ma_event(w.ma, w.orbit_number);
    w.event_day = e.event_day;
    w.day_fraction = e.day_fraction;
    w.hours_with_fraction = e.hours_with_fraction;
    w.fraction_of_hour = e.fraction_of_hour;
    w.whole_hours = e.whole_hours;
    w.minutes_with_fraction = e.minutes_with_fraction;
    w.day_number = e.day_number;
    w.fraction_of_minute = e.fraction_of_minute;
    w.whole_minutes = e.whole_minutes;
    w.seconds_with_fraction = e.seconds_with_fraction;
    w.whole_seconds = e.whole_seconds;
    w.orbit_number = e.orbit_number;
    for (int i = 0; i < 5; ++i) put_line(con, Screen);

    print_orbit_and_ma_line(con, w.orbit_number, w.ma);
    put_line(con, Screen);
    print_day_and_time_line(con, w.day_number, w.whole_hours, w.whole_minutes, w.whole_seconds);
    put_line(con, Screen);
    put_line(con, Screen);
    con.put_text(Screen, "NOTE: PROGRAM USES 12 SECOND CORRECTION---199.75495374", EndOfLine);
    put_line(con, Screen);
    con.put_text(Screen, " ORIGINAL FACTOR TO SUBTRACT IS 199.754977.", EndOfLine);
    put_line(con, Screen);
    con.put_text(Screen, "PRESS P TO PRINT, PRESS R TO RERUN, PRESS M FOR MENU.", EndOfLine);
}

// The ticket, from the values of the last calculation.
void print_ticket(Console& con, const WorkingValues& w) {
    con.set_section(kTicketSection);
    con.put_text(Printer, "", NextZone);
    con.put_text(Printer, "", NextZone);
    con.put_text(Printer, "FORECST", EndOfLine);
    put_line(con, Printer);
    con.set_section(kTicketOrbitSection);
    con.put_text(Printer, "ORBIT #: ", Glued);
    con.put_number(Printer, w.orbit_number, Single, NextZone);
    con.put_text(Printer, "MA:  ", Glued);
    con.put_number(Printer, w.ma, Single, EndOfLine);
    put_line(con, Printer);
    con.put_text(Printer, "PREDICTED:", EndOfLine);
    con.put_text(Printer, "DAY #: ", Glued);
    con.put_number(Printer, w.day_number, Single, NextZone);
    con.put_number(Printer, w.whole_hours, Single, Glued);
    con.put_text(Printer, "HOURS    ", Glued);
    con.put_number(Printer, w.whole_minutes, Single, Glued);
    con.put_text(Printer, "MINUTES     ", Glued);
    con.put_number(Printer, w.whole_seconds, Single, Glued);
    con.put_text(Printer, "SECONDS ", EndOfLine);
    put_line(con, Printer);
    con.put_text(Printer, "ACTUAL:", EndOfLine);
    con.put_text(Printer, "", NextZone);
    con.put_text(Printer, "HOURS_______  MINUTES_______  SECONDS_____", EndOfLine);
    put_line(con, Printer);
    put_line(con, Printer);
}

}  // namespace

void run_forecst(Console& con, WorkingValues& w) {
    con.set_section(kStartSection);
    put_line(con, Screen);
    con.clear_screen();
    for (;;) {
        con.set_section(kScreenSection);
        predict_and_show(con, w);
        for (;;) {
            w.key_text = con.read_key_now();
            if (w.key_text == "P") {
                print_ticket(con, w);
                con.set_section(kScreenSection);
            } else if (w.key_text == "R") {
                break;
            } else if (w.key_text == "p") {
                print_ticket(con, w);
                con.set_section(kScreenSection);
            } else if (w.key_text == "r") {
                break;
            } else if (w.key_text == "M") {
                return;
            } else if (w.key_text == "m") {
                return;
            }
        }
    }
}

}  // namespace orbworks
