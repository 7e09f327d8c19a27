// The whole program on a console, as every front end starts it: the shell
// on a terminal or a pipe, the page in a browser, the tests and the fuzz
// targets on their scripted hosts.
#pragma once

#include <functional>

#include "console/console.hpp"

namespace orbworks {

// From the first clear screen to Q or a stop: how it ended (the exit
// status, and a message for standard error).
ProgramEnd run_program(Console& con);

// Runs `body` as the program runs a tool: a fault stops it with a fatal
// report naming the current section. Returns how the program ended.
ProgramEnd run_to_end(Console& con, const std::function<void()>& body);

}  // namespace orbworks
