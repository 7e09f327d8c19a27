// The keys of stream mode, read from the input bytes in order: "\n", "\r"
// or "\r\n" is Enter, NUL and the byte after it a key without a character,
// and the stand-ins of the watched combinations act as on a terminal:
// Ctrl+G breaks, Ctrl+^ pauses until the next key (which is dropped) and
// Ctrl+L switches printer echo. Each stand-in acts at its place in the
// input: it reaches the console only once the keys before it have been
// taken, so what a script gets does not depend on how the pipe cuts its
// bytes into reads.
#pragma once

#include <array>
#include <cstddef>

#include "console/keys.hpp"

namespace orbworks {

class StreamKeys {
public:
    // The most bytes one read hands over.
    static constexpr std::size_t kReadSize = 4096;

    // Delivers the keys of one read (at most kReadSize bytes) up to the
    // next stand-in, and holds the rest for deliver_held().
    void decode(const unsigned char* bytes, std::size_t n, KeyInbox& inbox);
    // Bytes of an earlier read wait behind a stand-in.
    bool holding() const { return held_begin_ < held_end_; }
    // The next stand-in and the keys up to the one after it. Called when
    // the console has taken the keys before it (it asks for keys only then).
    void deliver_held(KeyInbox& inbox);

private:
    // Delivers from the start of `bytes`; the number of bytes used.
    std::size_t deliver(const unsigned char* bytes, std::size_t n, KeyInbox& inbox);

    std::array<unsigned char, kReadSize> held_{};
    std::size_t held_begin_ = 0, held_end_ = 0;
    bool after_cr_ = false;   // "\r\n" is one Enter
    bool after_nul_ = false;  // NUL and the next byte: a key without a character
};

}  // namespace orbworks
