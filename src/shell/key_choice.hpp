// The key loop that G, H and J end with: keys are read into the key text and
// compared, in this order, with "R", "M", "r" and "m"; any other key, or
// none, is read again.
#pragma once

#include "console/console.hpp"
#include "shell/working_values.hpp"

namespace orbworks {

// True for R or r (once more), false for M or m (back to the menu).
inline bool rerun_or_menu(Console& con, WorkingValues& w) {
    for (;;) {
        w.key_text = con.read_key_now();
        if (w.key_text == "R") return true;
        if (w.key_text == "M") return false;
        if (w.key_text == "r") return true;
        if (w.key_text == "m") return false;
    }
}

}  // namespace orbworks
