// The request for a bigger terminal, shown instead of the screen while the
// terminal is smaller than the program needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbworks {

// `text` in lines of at most `width` characters, broken at blanks; only a
// word longer than a whole line is cut.
std::vector<std::string> wrap_words(std::string_view text, int width);

// The bytes that put the request on a terminal of `columns` x `rows`:
// wrapped to its width, from its top line, as many lines as fit. It never
// writes below the last line, so nothing scrolls away.
std::string size_notice(int columns, int rows);

}  // namespace orbworks
