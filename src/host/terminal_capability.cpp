#include "host/terminal_capability.hpp"

#include <curses.h>
#include <term.h>

#include <string_view>

namespace orbworks {

bool terminal_places_cursor(int fd) {
    int error = 0;
    if (setupterm(nullptr, fd, &error) != OK) return false;  // no description for $TERM
    const char* cup = tigetstr("cup");
    // The display writes ANSI control sequences (ESC [ ...): a terminal
    // that places its cursor in another way (a VT52's ESC Y) cannot show it.
    const bool ansi =
        cup != nullptr && cup != reinterpret_cast<const char*>(-1) && std::string_view(cup).starts_with("\x1b[");
    const bool places = ansi && tigetflag("hc") <= 0;
    del_curterm(cur_term);
    return places;
}

}  // namespace orbworks
