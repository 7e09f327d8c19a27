// The key loops that end the tools' screens. Each reads keys and compares
// the key text with its keys in their order; any other key, or none, is
// read again.
#pragma once

#include <string>
#include <string_view>

#include "console/console.hpp"

namespace orbworks {

// The position in `keys` of the first key read that is one of them.
inline std::size_t key_choice(Console& con, std::initializer_list<std::string_view> keys) {
    for (;;) {
        const std::string key_text = con.read_key_now();
        std::size_t i = 0;
        for (std::string_view k : keys) {
            if (key_text == k) return i;
            ++i;
        }
    }
}

// The loop that G, H and J end with: R, M, r, m. True for R or r (once
// more), false for M or m (back to the menu).
inline bool rerun_or_menu(Console& con) { return key_choice(con, {"R", "M", "r", "m"}) % 2 == 0; }

}  // namespace orbworks
