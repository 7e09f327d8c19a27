// The key loops that end the tools' screens. Each reads keys and compares
// the key text with its keys in their order; any other key, or none, is
// read again.
#pragma once

#include <string>
#include <string_view>

#include "console/console.hpp"

namespace orbworks {

// The first key read that is one of `keys`: which of them it is, compared
// in their order, as a whole and case-sensitively.
inline std::string_view key_choice(Console& con, std::initializer_list<std::string_view> keys) {
    for (;;) {
        const std::string key_text = con.read_key_now();
        for (std::string_view k : keys) {
            if (key_text == k) return k;
        }
    }
}

// The loop that G, H and J end with: R, M, r, m. True for R or r (once
// more), false for M or m (back to the menu).
inline bool rerun_or_menu(Console& con) {
    const std::string_view key = key_choice(con, {"R", "M", "r", "m"});
    return key == "R" || key == "r";
}

}  // namespace orbworks
