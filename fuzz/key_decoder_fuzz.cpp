// The terminal key decoder under arbitrary bytes with arbitrary pauses
// (Esc timeouts) between them. It must never crash, must hold only a few
// bytes whatever comes, must decode the same whether the bytes come in one
// read or one at a time, and must never give a key from inside a terminal
// string or a broken control sequence.
//
// Input bytes are steps; each step byte picks one of:
//   0-3  raw bytes: the next byte gives a length (1 to 16), then the bytes
//   4    a pause: the Esc wait runs out
//   5    a terminal string (OSC, DCS, SOS, PM, APC, in ESC or C1 form) with
//        a body of input bytes, ended by BEL, ST (ESC backslash, or C1, the
//        ESC and the backslash perhaps a pause apart), CAN, SUB or a pause
//   6    a control sequence that breaks its grammar
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.hpp"
#include "host/key_decoder.hpp"

using namespace orbworks;

namespace {

constexpr std::size_t kHeldBound = 64;

struct Input {
    const std::uint8_t* data;
    std::size_t size, at = 0;
    bool more() const { return at < size; }
    std::uint8_t next() { return at < size ? data[at++] : 0; }
};

// Two decoders fed the same bytes: one a piece at a time, the other a byte
// at a time; the same pauses for both.
struct Pair {
    KeyDecoder whole{terminal_forms()}, bytewise{terminal_forms()};
    std::vector<KeyEvent> whole_out, bytewise_out;

    static std::vector<KeySequence> terminal_forms() {
        return {{"\x1b[25~", Key::extended(keys::kF10)}, {"\x1bQ", Key::extended(keys::kF1)}};
    }
    void feed(const std::string& bytes) {
        whole.feed(bytes, whole_out);
        for (char c : bytes) bytewise.feed(std::string_view(&c, 1), bytewise_out);
        FUZZ_CHECK(whole.held() <= kHeldBound);
        FUZZ_CHECK(bytewise.held() <= kHeldBound);
    }
    void pause() {
        whole.timeout(whole_out);
        bytewise.timeout(bytewise_out);
    }
    bool idle() const { return whole.idle() && bytewise.idle(); }
    std::size_t keys_out() const { return whole_out.size(); }
};

// A body byte that does not end a string.
char string_body_byte(std::uint8_t b) {
    return b == 0x07 || b == 0x1B || b == 0x18 || b == 0x1A || b == 0x9C ? 'a' : static_cast<char>(b);
}

void terminal_string(Input& in, Pair& p) {
    static const char* const kIntroducers[] = {"\x1b]", "\x1bP", "\x1bX", "\x1b^", "\x1b_", "\xc2\x9d", "\x90", "\x9f"};
    static const char* const kEnds[] = {"\x07", "\x1b\\", "\x18", "\x1a", "\xc2\x9c", "\x9c", "", "\x1b"};
    const std::size_t before = p.keys_out(), before_bytewise = p.bytewise_out.size();
    std::string start = kIntroducers[in.next() % 8];
    start += string_body_byte(in.next());  // at least one byte after it in the same read
    p.feed(start);
    const std::size_t length = in.next() % 32;
    for (std::size_t k = 0; k < length && in.more(); ++k) p.feed(std::string(1, string_body_byte(in.next())));
    // A raw 0x9C right after a UTF-8 lead byte is part of that character.
    const std::uint8_t end = in.next() % 8;
    p.feed(kEnds[end]);
    if (end >= 6) p.pause();     // ended by a pause, or its ESC and a pause
    if (end == 7) p.feed("\\");  // ... and the ST's backslash after it
    if (end == 5 && !p.idle()) p.pause();
    FUZZ_CHECK(p.keys_out() == before);
    FUZZ_CHECK(p.bytewise_out.size() == before_bytewise);
    FUZZ_CHECK(p.idle());
}

void broken_sequence(Input& in, Pair& p) {
    const std::size_t before = p.keys_out(), before_bytewise = p.bytewise_out.size();
    std::string digits;
    for (std::size_t k = in.next() % 4; k > 0; --k) digits += static_cast<char>('0' + in.next() % 10);
    const char final = static_cast<char>(0x40 + in.next() % 0x3F);
    std::string s;
    switch (in.next() % 6) {
        case 0: s = "\x1b[" + digits + " 1" + final; break;         // a parameter after an intermediate
        case 1: s = "\x1b[" + std::string(40, '1') + final; break;  // longer than any key
        case 2: s = "\x1b[" + digits + "\x07;" + final; break;      // a control character inside
        case 3: s = std::string("\x1bO:") + final; break;           // SS3 outside its grammar
        case 4: s = "\x1bO" + digits + " " + final; break;          // SS3 with an intermediate
        default: s = "\x9b" + digits + "\x01;" + final; break;      // C1 CSI, a control character inside
    }
    p.feed(s);
    FUZZ_CHECK(p.keys_out() == before);
    FUZZ_CHECK(p.bytewise_out.size() == before_bytewise);
    FUZZ_CHECK(p.idle());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    Pair p;
    while (in.more()) {
        const std::uint8_t step = in.next() % 7;
        if (step <= 3) {
            std::string bytes;
            for (std::size_t k = in.next() % 16 + 1; k > 0 && in.more(); --k) bytes += static_cast<char>(in.next());
            p.feed(bytes);
        } else if (step == 4) {
            p.pause();
        } else if (!p.idle()) {
            p.pause();  // a sequence under way: the inserted one waits for a clean start
        } else if (step == 5) {
            terminal_string(in, p);
        } else {
            broken_sequence(in, p);
        }
    }
    p.pause();
    FUZZ_CHECK(p.whole_out == p.bytewise_out);
    return 0;
}
