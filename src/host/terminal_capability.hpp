// Whether the terminal on a descriptor can show the screen: terminfo for
// $TERM must describe it and say how to place the cursor. A dumb terminal
// (TERM=dumb, an editor's shell buffer) or an unknown TERM cannot; the
// program then writes the plain transcript there, as through a pipe.
#pragma once

namespace orbworks {

bool terminal_places_cursor(int fd);

}  // namespace orbworks
