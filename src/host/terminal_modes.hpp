// The terminal's modes while the program runs: raw input, no echo, no
// signals from keys (Ctrl+C is a key), no flow control. The modes found at
// start are put back exactly, by the destructor or, when a signal ends the
// program, by the signal-safe restore path.
#pragma once

#include <termios.h>

namespace orbworks {

class TerminalModes {
public:
    // Saves the modes of `fd` and sets raw input; `leave_text` is written to
    // the terminal first when a signal ends the program. Throws
    // std::system_error when `fd` is not a terminal.
    TerminalModes(int fd, const char* leave_text);
    ~TerminalModes();
    TerminalModes(const TerminalModes&) = delete;
    TerminalModes& operator=(const TerminalModes&) = delete;

    // Raw input again (after a stop and continue).
    void apply_raw();
    // The saved modes back; harmless when done already.
    void restore();
    // What a signal that ends the program writes from now on.
    void set_leave_text(const char* leave_text);

    // The raw form of `saved`: what apply_raw sets.
    static termios raw_of(const termios& saved);

private:
    int fd_;
    termios saved_{};
    const char* leave_text_;
    bool raw_ = false;
};

}  // namespace orbworks
