// Turns the bytes a terminal sends into PC keys and watched combinations.
// A small state machine over a buffer: a byte sequence that may still grow
// (a lone Esc, the start of an escape sequence, part of a UTF-8 character)
// waits for more bytes or for the Esc timeout.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/keys.hpp"

namespace orbworks {

using KeyEvent = std::variant<Key, Watched>;

// A sequence a terminal sends for one key (from terminfo for $TERM).
struct KeySequence {
    std::string bytes;
    Key key;
};

class KeyDecoder {
public:
    // How long a lone Esc waits for the rest of a sequence, in milliseconds;
    // a pause as long after the last byte also ends a control sequence or a
    // terminal string under way.
    static constexpr int kEscTimeoutMs = 50;
    // The most bytes a terminal string holds: one that runs on without end
    // is over there, and the bytes after it are keys.
    static constexpr std::size_t kLongestString = 4096;

    explicit KeyDecoder(std::vector<KeySequence> terminal_sequences = {});

    // Decode what can be decoded; events are appended in the order typed.
    void feed(std::string_view bytes, std::vector<KeyEvent>& out);
    // An unfinished sequence or string waits for more bytes, or for the
    // pause that ends it.
    bool pending() const { return !buffer_.empty() || skip_ != Skip::None; }
    // No more bytes came in time: take what waits as it stands (a lone Esc
    // is the Esc key; a sequence or string broken off is dropped).
    void timeout(std::vector<KeyEvent>& out);

    // Nothing held and no sequence under way: the next byte starts afresh.
    bool idle() const { return buffer_.empty() && skip_ == Skip::None && !after_string_ && !st_half_; }
    // The bytes held for a sequence that may still grow (a small bound).
    std::size_t held() const { return buffer_.size(); }

private:
    enum class Skip { None, ToFinal, String };

    void decode(std::vector<KeyEvent>& out);
    // Drops the start of `s` while inside a dropped sequence; the number of
    // bytes used (0 when the byte must be decoded anew).
    std::size_t skip(std::string_view s);
    std::size_t skip_string(unsigned char b);
    void open_string();

    std::vector<KeySequence> sequences_;
    std::string buffer_;
    Skip skip_ = Skip::None;
    bool after_string_ = false;  // an Esc ended a string: Esc and a backslash are its ST
    bool st_half_ = false;       // that Esc, then a pause: a backslash next is still the ST's
    std::size_t string_length_ = 0;
    int utf8_left_ = 0;   // continuation bytes of a UTF-8 character in the string
    bool in_c2_ = false;  // that character starts with 0xC2 (U+0080 to U+00BF)
};

// The key sequences that terminfo gives for the terminal on `fd` ($TERM);
// empty when $TERM is unknown.
std::vector<KeySequence> terminfo_key_sequences(int fd);

}  // namespace orbworks
