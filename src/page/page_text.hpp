// What the page shows as text: the screen's rows, the lines read aloud, and
// the printout.
#pragma once

#include <string>
#include <string_view>

#include "screen/screen_model.hpp"

namespace orbworks {

// The 25 rows of 80 characters joined by '\n', as UTF-8 with the glyphs the
// terminal shows (a blank for an empty cell).
std::string screen_text(const ScreenModel& screen);

// Transcript text (screen cells and "\n") as UTF-8 to be read aloud.
std::string transcript_text(std::string_view cells);

// LPT1 bytes as text to read: CR LF and LF end a line, a form feed stays
// (the view starts a sheet there), other control characters print nothing,
// the rest shows as code page 437.
std::string printout_text(std::string_view bytes);

}  // namespace orbworks
