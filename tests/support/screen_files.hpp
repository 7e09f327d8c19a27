// Expected screens kept once, as text files under tests/screens/: the unit
// tests read them here, the shell tests with cat.
#pragma once

#include <string>
#include <string_view>

namespace orbworks::testing {

// The lines of tests/screens/NAME.txt, each ending in "\n".
std::string screen_file(std::string_view name);

// The 23 lines of the menu as the transcript shows them.
std::string menu_text();

}  // namespace orbworks::testing
