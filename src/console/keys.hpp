// PC key codes: a key gives a character, or character 0 and a scan code.
#pragma once

#include <cstddef>
#include <string>

namespace orbworks {

struct Key {
    unsigned char ch = 0;    // the character; 0 for a key without one
    unsigned char scan = 0;  // the scan code when ch is 0

    static constexpr Key character(unsigned char c) { return {c, 0}; }
    static constexpr Key extended(unsigned char scan_code) { return {0, scan_code}; }
    bool is_extended() const { return ch == 0; }
    bool operator==(const Key&) const = default;

    // The key text of a key read: one character, or character 0 and the scan code.
    std::string text() const {
        return is_extended() ? std::string{'\0', static_cast<char>(scan)} : std::string(1, static_cast<char>(ch));
    }
};

namespace keys {
inline constexpr unsigned char kCtrlC = 3;
inline constexpr unsigned char kBackspace = 8;
inline constexpr unsigned char kTab = 9;
inline constexpr unsigned char kEnter = 13;
inline constexpr unsigned char kEsc = 27;

// Scan codes of keys without a character.
inline constexpr unsigned char kF1 = 59;   // F1 to F10: 59 to 68
inline constexpr unsigned char kF10 = 68;
inline constexpr unsigned char kF11 = 133;
inline constexpr unsigned char kF12 = 134;
inline constexpr unsigned char kHome = 71;
inline constexpr unsigned char kUp = 72;
inline constexpr unsigned char kPgUp = 73;
inline constexpr unsigned char kLeft = 75;
inline constexpr unsigned char kRight = 77;
inline constexpr unsigned char kEnd = 79;
inline constexpr unsigned char kDown = 80;
inline constexpr unsigned char kPgDn = 81;
inline constexpr unsigned char kIns = 82;
inline constexpr unsigned char kDel = 83;
inline constexpr unsigned char kCtrlLeft = 115;
inline constexpr unsigned char kCtrlRight = 116;
inline constexpr unsigned char kCtrlEnd = 117;

// Alt with a letter gives that letter key's scan code.
unsigned char alt_letter_scan(char letter);
}  // namespace keys

// The three combinations the keyboard watch takes out of the key stream.
enum class Watched { Break, Pause, PrintEcho };

// Where a key source delivers what it has read.
class KeyInbox {
public:
    virtual ~KeyInbox() = default;
    virtual void key(Key k) = 0;
    // Keys read together, in order: one call for a whole read.
    virtual void keys(const Key* typed, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) key(typed[i]);
    }
    virtual void watched(Watched w) = 0;
    virtual void end_of_input() = 0;
};

}  // namespace orbworks
