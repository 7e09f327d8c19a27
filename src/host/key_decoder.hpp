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

// The control characters that stand for the watched combinations, which
// terminals do not send: Ctrl+G for Ctrl+Break, Ctrl+^ for Pause, Ctrl+L for
// Ctrl+PrtSc.
namespace watched_keys {
inline constexpr unsigned char kBreak = 7;        // Ctrl+G
inline constexpr unsigned char kPause = 30;       // Ctrl+^ (Ctrl+6)
inline constexpr unsigned char kPrintEcho = 12;   // Ctrl+L
}  // namespace watched_keys

class KeyDecoder {
public:
    // How long a lone Esc waits for the rest of a sequence, in milliseconds.
    static constexpr int kEscTimeoutMs = 50;

    explicit KeyDecoder(std::vector<KeySequence> terminal_sequences = {});

    // Decode what can be decoded; events are appended in the order typed.
    void feed(std::string_view bytes, std::vector<KeyEvent>& out);
    // An unfinished sequence waits for more bytes.
    bool pending() const { return !buffer_.empty(); }
    // No more bytes came in time: take what waits as it stands (a lone Esc
    // is the Esc key).
    void timeout(std::vector<KeyEvent>& out);

private:
    void decode(std::vector<KeyEvent>& out);

    std::vector<KeySequence> sequences_;
    std::string buffer_;
};

// The key sequences that terminfo gives for the terminal on `fd` ($TERM);
// empty when $TERM is unknown.
std::vector<KeySequence> terminfo_key_sequences(int fd);

}  // namespace orbworks
