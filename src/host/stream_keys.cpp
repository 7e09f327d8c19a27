#include "host/stream_keys.hpp"

#include <algorithm>
#include <optional>

#include "host/key_decoder.hpp"

namespace orbworks {
namespace {

// Every byte above this one is a plain character.
constexpr unsigned char kLastSpecial = watched_keys::kPause;
static_assert(kLastSpecial >= watched_keys::kBreak && kLastSpecial >= watched_keys::kPrintEcho && kLastSpecial >= '\r');

std::optional<Watched> stand_in(unsigned char b) {
    switch (b) {
        case watched_keys::kBreak: return Watched::Break;
        case watched_keys::kPause: return Watched::Pause;
        case watched_keys::kPrintEcho: return Watched::PrintEcho;
        default: return std::nullopt;
    }
}

}  // namespace

std::size_t StreamKeys::deliver(const unsigned char* bytes, std::size_t n, KeyInbox& inbox) {
    // At most one key a byte; the keys up to a stand-in go to the inbox at once.
    Key typed[kReadSize];
    std::size_t count = 0, i = 0;
    bool after_nul = after_nul_, after_cr = after_cr_;
    for (; i < n; ++i) {
        const unsigned char b = bytes[i];
        if (b > kLastSpecial && !after_nul) [[likely]] {  // most bytes are characters
            typed[count++] = Key::character(b);
            after_cr = false;
            continue;
        }
        if (after_nul) {
            after_nul = false;
            typed[count++] = Key::extended(b);
            continue;
        }
        const bool was_cr = after_cr;
        after_cr = b == '\r';
        if (b == '\n' && was_cr) continue;
        if (const std::optional<Watched> w = stand_in(b)) {
            // Keys before it go first; it waits until they have been taken.
            if (count > 0) break;
            inbox.watched(*w);
        } else if (b == '\r' || b == '\n') {
            typed[count++] = Key::character(keys::kEnter);
        } else if (b == 0) {
            after_nul = true;
        } else {
            typed[count++] = Key::character(b);
        }
    }
    after_nul_ = after_nul;
    after_cr_ = after_cr;
    inbox.keys(typed, count);
    return i;
}

void StreamKeys::decode(const unsigned char* bytes, std::size_t n, KeyInbox& inbox) {
    const std::size_t used = deliver(bytes, n, inbox);
    std::copy(bytes + used, bytes + n, held_.begin());
    held_begin_ = 0;
    held_end_ = n - used;
}

void StreamKeys::deliver_held(KeyInbox& inbox) {
    held_begin_ += deliver(held_.data() + held_begin_, held_end_ - held_begin_, inbox);
}

}  // namespace orbworks
