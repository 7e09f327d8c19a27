// The result lines of the MA tools, each one output statement: the screens
// and the batch commands write them alike.
#pragma once

#include "console/console.hpp"

namespace orbworks {

// E: the time of one MA unit, and of the mode period (screen).
void print_unit_time_line(Console& con, float unit_whole_minutes, float unit_seconds);
void print_mode_period_line(Console& con, float whole_hours, float whole_minutes, float seconds);

// F: the orbit and MA line, and the day and time line (screen).
void print_orbit_and_ma_line(Console& con, float orbit_number, float ma);
void print_day_and_time_line(Console& con, float day_number, float whole_hours, float whole_minutes,
                             float whole_seconds);

// G and H: the line that heads each printed event (printer).
void print_event_list_heading(Console& con, float ma_event, float orbit_number);
void print_event_sheet_heading(Console& con, float ma_event, double orbit_number);

// J: the true and the NASA orbit number (screen).
void print_true_orbit_line(Console& con, double true_orbit_number);
void print_nasa_orbit_line(Console& con, float nasa_orbit_number);

}  // namespace orbworks
