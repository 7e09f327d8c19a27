/*
 * Writes result lines with fixed wording, piece by piece, through put_text and put_number. Each
 * function ends its last piece with EndOfLine and the earlier ones with Glued or NextZone, so the
 * order of the calls is the layout of the line. Nothing is calculated or kept here: callers pass
 * the values already split into hours, minutes and seconds. The two event headings go to the
 * printer, the rest to the screen.
 */
#include "anomaly/event_lines.hpp"

namespace orbworks {

// The empty text is there for its NextZone, which moves the minutes one zone in.
void print_unit_time_line(Console& con, float unit_whole_minutes, float unit_seconds) {
    con.put_text(Screen, "", NextZone);
    con.put_number(Screen, unit_whole_minutes, Single, Glued);
    con.put_text(Screen, "MINUTES", NextZone);
    con.put_number(Screen, unit_seconds, Single, Glued);
    con.put_text(Screen, "SECONDS", EndOfLine);
}

void print_mode_period_line(Console& con, float whole_hours, float whole_minutes, float seconds) {
    con.put_text(Screen, "", NextZone);
    con.put_number(Screen, whole_hours, Single, Glued);
    con.put_text(Screen, "HOURS  ", Glued);
    con.put_number(Screen, whole_minutes, Single, Glued);
    con.put_text(Screen, " MINUTES  ", Glued);
    con.put_number(Screen, seconds, Single, Glued);
    con.put_text(Screen, " SECONDS  ", EndOfLine);
}

void print_orbit_and_ma_line(Console& con, float orbit_number, float ma) {
    con.put_text(Screen, "ORBIT #: ", Glued);
    con.put_number(Screen, orbit_number, Single, NextZone);
    con.put_text(Screen, "MA: ", Glued);
    con.put_number(Screen, ma, Single, EndOfLine);
}

// The printed ticket in forecst.cpp has its own copy of this wording with narrower gaps, so a
// change here does not reach it.
void print_day_and_time_line(Console& con, float day_number, float whole_hours, float whole_minutes,
                             float whole_seconds) {
    con.put_text(Screen, "DAY #: ", Glued);
    con.put_number(Screen, day_number, Single, NextZone);
    con.put_number(Screen, whole_hours, Single, Glued);
    con.put_text(Screen, "HOURS     ", Glued);
    con.put_number(Screen, whole_minutes, Single, Glued);
    con.put_text(Screen, "MINUTES       ", Glued);
    con.put_number(Screen, whole_seconds, Single, Glued);
    con.put_text(Screen, "SECONDS ", EndOfLine);
}

// MA comes first here but second in print_orbit_and_ma_line; both are floats, so swapped arguments
// still compile.
void print_event_list_heading(Console& con, float ma_event, float orbit_number) {
    con.put_text(Printer, "       MA EVENT: ", Glued);
    con.put_number(Printer, ma_event, Single, Glued);
    con.put_text(Printer, "     ORBIT #:", Glued);
    con.put_number(Printer, orbit_number, Single, EndOfLine);
}

void print_event_sheet_heading(Console& con, float ma_event, double orbit_number) {
    con.put_text(Printer, "MA EVENT #: ", Glued);
    con.put_number(Printer, ma_event, Single, Glued);
    con.put_text(Printer, "ORBIT #:", Glued);
    con.put_number(Printer, orbit_number, Double, Glued);
    con.put_text(Printer, " PREDICTED EVENT TIME:", EndOfLine);
}

void print_true_orbit_line(Console& con, double true_orbit_number) {
    con.put_text(Screen, "TRUE ORBIT#: ", NextZone);
    con.put_number(Screen, true_orbit_number, Double, Glued);
    con.put_text(Screen, "(FEB 89 NASA ORBIT # - 2)", EndOfLine);
}

// The label is as long as "TRUE ORBIT#: ", so both numbers start at the same zone.
void print_nasa_orbit_line(Console& con, float nasa_orbit_number) {
    con.put_text(Screen, "NASA ORBIT#: ", NextZone);
    con.put_number(Screen, nasa_orbit_number, Single, EndOfLine);
}

}  // namespace orbworks
