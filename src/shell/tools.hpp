// The tools of the menu. Each is one operation over the shared working values.
#pragma once

#include "console/console.hpp"
#include "shell/working_values.hpp"

namespace orbworks {

using Tool = void (*)(Console&, WorkingValues&);

void run_sumtimes(Console& con, WorkingValues& w);      // A
void run_diftimes(Console& con, WorkingValues& w);      // B
void run_unfold(Console& con, WorkingValues& w);        // C
void run_foldup(Console& con, WorkingValues& w);        // D
void run_phunit(Console& con, WorkingValues& w);        // E
void run_forecst(Console& con, WorkingValues& w);       // F
void run_passlist(Console& con, WorkingValues& w);      // G
void run_logform(Console& con, WorkingValues& w);       // H
void run_stepback(Console& con, WorkingValues& w);      // I
void run_revfind(Console& con, WorkingValues& w);       // J
void run_info_screen(Console& con, WorkingValues& w);   // K

}  // namespace orbworks
