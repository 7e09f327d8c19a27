// The menu: the tools' lines between its own, and the selection prompt that
// runs the tool a letter chooses. It knows tools only through the list it is
// given.
#pragma once

#include <span>

#include "console/console.hpp"
#include "tool/tool.hpp"

namespace orbworks {

// Shows the menu of `tools` and serves its selections until Q, the end of
// the input at the prompt, or a stop; it leaves only by the console's end
// of the program.
[[noreturn]] void run_menu(Console& con, std::span<const Tool* const> tools);

}  // namespace orbworks
