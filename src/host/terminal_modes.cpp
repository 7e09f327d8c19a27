/*
 * Keeps one copy of the terminal's settings from construction and builds the raw form from it each
 * time, so raw input can be set again without mistaking raw modes for the originals. The raw_ flag
 * makes a repeated restore do nothing.
 */
#include "host/terminal_modes.hpp"

#include <cerrno>
#include <system_error>

#include "host/program_signals.hpp"

namespace orbworks {

TerminalModes::TerminalModes(int fd, const char* leave_text) : fd_(fd), leave_text_(leave_text) {
    if (::tcgetattr(fd_, &saved_) != 0) throw std::system_error(errno, std::generic_category(), "tcgetattr");
    apply_raw();
}

TerminalModes::~TerminalModes() { restore(); }

termios TerminalModes::raw_of(const termios& saved) {
    termios raw = saved;
    // Bytes as typed: no line editing, no echo, no interrupt or suspend
    // characters, no start/stop flow control, CR not turned into LF.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    return raw;
}

void TerminalModes::apply_raw() {
    termios raw = raw_of(saved_);
    // Armed before the modes change, so a signal arriving in between already has the saved modes
    // to put back.
    arm_terminal_restore(fd_, saved_, leave_text_);
    // TCSADRAIN lets written output go out first and keeps unread typing; only an interrupted call
    // is repeated.
    while (::tcsetattr(fd_, TCSADRAIN, &raw) != 0 && errno == EINTR) {
    }
    raw_ = true;
}

void TerminalModes::set_leave_text(const char* leave_text) {
    if (leave_text == leave_text_) return;
    leave_text_ = leave_text;
    if (raw_) arm_terminal_restore(fd_, saved_, leave_text_);
}

void TerminalModes::restore() {
    if (!raw_) return;
    raw_ = false;
    disarm_terminal_restore();
    while (::tcsetattr(fd_, TCSADRAIN, &saved_) != 0 && errno == EINTR) {
    }
}

}  // namespace orbworks
