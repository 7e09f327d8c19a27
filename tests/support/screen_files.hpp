// Expected screens that belong to no one tool, kept once as text files
// under tests/screens/ (the menu): the unit tests read them here, the shell
// and page tests read the same files. A tool's screens are its cases, under
// tests/tools/ (tool_cases.hpp).
#pragma once

#include <string>
#include <string_view>

namespace orbworks::testing {

// The lines of tests/screens/NAME.txt, each ending in "\n".
std::string screen_file(std::string_view name);

// The 23 lines of the menu as the transcript shows them.
std::string menu_text();

}  // namespace orbworks::testing
