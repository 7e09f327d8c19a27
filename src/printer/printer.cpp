#include "printer/printer.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace orbworks {
namespace {

// How many characters from the start of `text`, at most `room`, are
// printable (code 32 and up: each moves the position one column on).
std::size_t printable_run(std::string_view text, std::size_t room) {
    const std::size_t limit = std::min(text.size(), room);
    std::size_t n = 0;
    // Eight characters at a time while none is a control character, whose
    // top three bits are all clear: this scan runs over every printer
    // character, so it is worth the word trick (a zero byte in `top`).
    constexpr std::uint64_t kTopBits = 0xE0E0E0E0E0E0E0E0;
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    for (std::uint64_t word; n + sizeof word <= limit; n += sizeof word) {
        std::memcpy(&word, text.data() + n, sizeof word);
        const std::uint64_t top = word & kTopBits;
        if ((top - kOnes) & ~top & kHighs) break;
    }
    while (n < limit && static_cast<unsigned char>(text[n]) >= 32) ++n;
    return n;
}

}  // namespace

void PrinterChannel::count(unsigned char c) {
    if (c == '\r') {
        position_ = 0;
    } else if (c == '\b') {
        if (position_ > 0) --position_;
    } else if (c >= 32) {
        if (++position_ == kWidth) end_line();
    }
}

void PrinterChannel::put(unsigned char c) {
    device().write(c);
    count(c);
}

void PrinterChannel::put_text(std::string_view text) {
    if (text.empty()) return;
    // Opened where the first character would open it. The printable
    // characters up to column 80 go to the device as one run (still one
    // write each), so that the position is counted once per run; a control
    // character goes on its own, as put sends it.
    PrinterDevice& to = device();
    while (!text.empty()) {
        const std::size_t run = printable_run(text, static_cast<std::size_t>(kWidth - position_));
        if (run == 0) {
            put(static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        std::size_t taken = 0;
        try {
            to.write_run(text.substr(0, run), taken);
        } catch (const PrinterFault&) {
            position_ += static_cast<int>(taken);  // the text stops where the fault did
            throw;
        }
        position_ += static_cast<int>(run);
        if (position_ == kWidth) end_line();
        text.remove_prefix(run);
    }
}

void PrinterChannel::end_line() {
    std::size_t taken = 0;
    device().write_run("\r\n", taken);
    position_ = 0;
}

}  // namespace orbworks
