// The key sequences of the terminal description for $TERM.
#include "host/key_decoder.hpp"

#include <curses.h>
#include <term.h>

// The terminal description's macros clash with ordinary names.
#undef lines
#undef columns

namespace orbworks {

// Looks up each listed capability and pairs its sequence with an extended key. The list is empty
// when $TERM has no description or no listed key has a usable sequence.
std::vector<KeySequence> terminfo_key_sequences(int fd) {
    int error = 0;
    // With an error pointer given, setupterm returns on failure instead of printing a message and
    // ending the program.
    if (setupterm(nullptr, fd, &error) != OK) return {};
    struct Capability {
        const char* name;
        unsigned char scan;
    };
    // kf2 to kf9 count up from kF1, so kf4 gives kF1 + 3; kf10 to kf12 use constants of their own.
    static constexpr Capability kCapabilities[] = {
        {"kf1", keys::kF1},        {"kf2", keys::kF1 + 1},    {"kf3", keys::kF1 + 2},     {"kf4", keys::kF1 + 3},
        {"kf5", keys::kF1 + 4},    {"kf6", keys::kF1 + 5},    {"kf7", keys::kF1 + 6},     {"kf8", keys::kF1 + 7},
        {"kf9", keys::kF1 + 8},    {"kf10", keys::kF10},      {"kf11", keys::kF11},       {"kf12", keys::kF12},
        {"kcuu1", keys::kUp},      {"kcud1", keys::kDown},    {"kcub1", keys::kLeft},     {"kcuf1", keys::kRight},
        {"khome", keys::kHome},    {"kend", keys::kEnd},      {"kpp", keys::kPgUp},       {"knp", keys::kPgDn},
        {"kich1", keys::kIns},     {"kdch1", keys::kDel},     {"kLFT5", keys::kCtrlLeft}, {"kRIT5", keys::kCtrlRight},
        {"kEND5", keys::kCtrlEnd}, {"kcbt", keys::kShiftTab},
    };
    std::vector<KeySequence> found;
    for (const Capability& cap : kCapabilities) {
        const char* s = tigetstr(cap.name);
        // Null means the capability is absent, -1 that the name is not a string capability;
        // neither may be read as text.
        if (s == nullptr || s == reinterpret_cast<const char*>(-1)) continue;
        // Only escape sequences: single control characters are decoded as such.
        if (s[0] != '\x1b' || s[1] == '\0') continue;
        found.push_back({s, Key::extended(cap.scan)});
    }
    // Releases the description loaded by setupterm, so it must follow the last tigetstr call.
    del_curterm(cur_term);
    return found;
}

}  // namespace orbworks
