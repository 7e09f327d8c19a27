// The one list of tools, in menu order: the only place that names them. The
// program hands it to the menu, and the batch commands read it.
#pragma once

#include <span>
#include <string_view>

#include "tool/tool.hpp"

namespace orbworks {

std::span<const Tool* const> tool_list();

// The tool with this menu letter (either case), or null.
const Tool* tool_for_letter(char letter);
// The tool whose batch command this is, or null.
const Tool* tool_for_command(std::string_view command);

}  // namespace orbworks
