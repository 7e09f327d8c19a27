// Whether the terminal on a descriptor can show the screen: terminfo for
// $TERM must describe it and place the cursor with ANSI control sequences
// (ESC [ ...), which the display writes. A dumb terminal (TERM=dumb, an
// editor's shell buffer), one that places its cursor otherwise (TERM=vt52)
// or an unknown TERM cannot; the program then writes the plain transcript
// there, as through a pipe.
#pragma once

namespace orbworks {

bool terminal_places_cursor(int fd);

}  // namespace orbworks
