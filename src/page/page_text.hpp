// What the page shows as text: the screen's rows, and the printout.
#pragma once

#include <string>
#include <string_view>

#include "screen/screen_model.hpp"

namespace orbworks {

// The 25 rows of 80 characters joined by '\n', as UTF-8 with the glyphs the
// terminal shows (a blank for an empty cell).
std::string screen_text(const ScreenModel& screen);

// LPT1 bytes as text to read: CR LF and LF end a line, other control
// characters print nothing, the rest shows as code page 437.
std::string printout_text(std::string_view bytes);

}  // namespace orbworks
