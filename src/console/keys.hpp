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

// The PC's key codes, the one table of them: the terminal's key decoder and
// the page's key script (generated from this header at build time) read it.
namespace keys {
// Characters.
inline constexpr unsigned char kCtrlC = 3;
inline constexpr unsigned char kBackspace = 8;
inline constexpr unsigned char kTab = 9;
inline constexpr unsigned char kLineFeed = 10;  // Ctrl+Enter, Ctrl+J
inline constexpr unsigned char kEnter = 13;
inline constexpr unsigned char kEsc = 27;

// Scan codes of keys without a character, apart from the named keys below.
inline constexpr unsigned char kCtrlAt = 3;  // Ctrl+@, Ctrl+Space
inline constexpr unsigned char kShiftTab = 15;
inline constexpr unsigned char kAltLeftBracket = 26;  // Alt+[

// The named keys without a character, and their scan codes plain, with
// Shift, with Ctrl and with Alt (Shift leaves the arrows and the editing
// keys as they are).
struct ModifiedScans {
    unsigned char plain, shift, ctrl, alt;
};
// The table in rows of keys that belong together.
// clang-format off
enum class NamedKey : unsigned char {
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
};
inline constexpr ModifiedScans kNamedKeyScans[] = {
    {59, 84, 94, 104},   {60, 85, 95, 105},   {61, 86, 96, 106},   {62, 87, 97, 107},
    {63, 88, 98, 108},   {64, 89, 99, 109},   {65, 90, 100, 110},  {66, 91, 101, 111},
    {67, 92, 102, 112},  {68, 93, 103, 113},  {133, 135, 137, 139}, {134, 136, 138, 140},
    {72, 72, 141, 152},  {80, 80, 145, 160},  {75, 75, 115, 155},  {77, 77, 116, 157},
    {71, 71, 119, 151},  {79, 79, 117, 159},  {73, 73, 132, 153},  {81, 81, 118, 161},
    {82, 82, 146, 162},  {83, 83, 147, 163},
};
// clang-format on
constexpr const ModifiedScans& scans(NamedKey key) { return kNamedKeyScans[static_cast<int>(key)]; }

inline constexpr unsigned char kF1 = scans(NamedKey::F1).plain;  // F1 to F10: kF1 to kF10
inline constexpr unsigned char kF10 = scans(NamedKey::F10).plain;
inline constexpr unsigned char kF11 = scans(NamedKey::F11).plain;
inline constexpr unsigned char kF12 = scans(NamedKey::F12).plain;
inline constexpr unsigned char kHome = scans(NamedKey::Home).plain;
inline constexpr unsigned char kUp = scans(NamedKey::Up).plain;
inline constexpr unsigned char kPgUp = scans(NamedKey::PgUp).plain;
inline constexpr unsigned char kLeft = scans(NamedKey::Left).plain;
inline constexpr unsigned char kRight = scans(NamedKey::Right).plain;
inline constexpr unsigned char kEnd = scans(NamedKey::End).plain;
inline constexpr unsigned char kDown = scans(NamedKey::Down).plain;
inline constexpr unsigned char kPgDn = scans(NamedKey::PgDn).plain;
inline constexpr unsigned char kIns = scans(NamedKey::Ins).plain;
inline constexpr unsigned char kDel = scans(NamedKey::Del).plain;
inline constexpr unsigned char kCtrlLeft = scans(NamedKey::Left).ctrl;
inline constexpr unsigned char kCtrlRight = scans(NamedKey::Right).ctrl;
inline constexpr unsigned char kCtrlEnd = scans(NamedKey::End).ctrl;

// The scan codes of the letter keys, A to Z: Alt with a letter gives them.
inline constexpr unsigned char kLetterScans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                   49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
// Alt with a letter (either case) gives that letter key's scan code; 0 for
// anything else.
unsigned char alt_letter_scan(char letter);
}  // namespace keys

// The control characters that stand for the watched combinations, which
// terminals do not send: Ctrl+G for Ctrl+Break, Ctrl+^ for Pause, Ctrl+L for
// Ctrl+PrtSc. The page takes them too.
namespace watched_keys {
inline constexpr unsigned char kBreak = 7;       // Ctrl+G
inline constexpr unsigned char kPause = 30;      // Ctrl+^ (Ctrl+6)
inline constexpr unsigned char kPrintEcho = 12;  // Ctrl+L
}  // namespace watched_keys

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
