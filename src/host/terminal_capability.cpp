#include "host/terminal_capability.hpp"

#include <curses.h>
#include <term.h>

namespace orbworks {

bool terminal_places_cursor(int fd) {
    int error = 0;
    if (setupterm(nullptr, fd, &error) != OK) return false;  // no description for $TERM
    const char* cup = tigetstr("cup");
    const bool places = cup != nullptr && cup != reinterpret_cast<const char*>(-1) && tigetflag("hc") <= 0;
    del_curterm(cur_term);
    return places;
}

}  // namespace orbworks
