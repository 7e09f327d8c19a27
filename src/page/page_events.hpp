// The events the page's script hands to the program, each one number:
// a typed character as its Unicode code point, a PC key as its character
// and scan code, or one of the watched combinations. web/page.js writes the
// same numbers.
#pragma once

#include <variant>

#include "console/keys.hpp"

namespace orbworks {

inline constexpr int kPageKeyTag = 0x200000;      // | character << 8 | scan code
inline constexpr int kPageWatchedTag = 0x300000;  // | 0 break, 1 pause, 2 printer echo

// Nothing (a character that code page 437 lacks, or a number out of range),
// a key, or a watched combination.
using PageEvent = std::variant<std::monostate, Key, Watched>;

PageEvent decode_page_event(int code);

// Hands a key or a combination to the inbox; false for nothing.
bool deliver_page_event(const PageEvent& event, KeyInbox& inbox);

}  // namespace orbworks
