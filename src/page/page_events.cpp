/*
 * Turns each number from the page into a key, a watched combination or nothing, by the range it
 * falls in, and passes the result to the inbox.
 */
#include "page/page_events.hpp"

#include "screen/code_page.hpp"

namespace orbworks {

PageEvent decode_page_event(int code) {
    if (code >= 0 && code < kPageKeyTag) {
        const int byte = unicode_to_cp437(static_cast<char32_t>(code));
        if (byte <= 0) return {};
        return Key::character(static_cast<unsigned char>(byte));
    }
    if (code >= kPageKeyTag && code < kPageKeyTag + 0x10000) {
        // The tag lies above the low 16 bits, so the masks drop it: 0x20004B gives character 0 and
        // scan code 0x4B.
        return Key{static_cast<unsigned char>((code >> 8) & 0xFF), static_cast<unsigned char>(code & 0xFF)};
    }
    switch (code - kPageWatchedTag) {
        case 0: return Watched::Break;
        case 1: return Watched::Pause;
        case 2: return Watched::PrintEcho;
        default: return {};
    }
}

bool deliver_page_event(const PageEvent& event, KeyInbox& inbox) {
    if (const Key* k = std::get_if<Key>(&event)) {
        inbox.key(*k);
        return true;
    }
    if (const Watched* w = std::get_if<Watched>(&event)) {
        inbox.watched(*w);
        return true;
    }
    return false;
}

}  // namespace orbworks
