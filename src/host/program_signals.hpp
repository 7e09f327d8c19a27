// The signals the program listens to. Handlers only record what came (and
// wake a waiting pump through a pipe), except for the signals that end the
// program at once: they put the terminal back first, with nothing but
// async-signal-safe calls, and then end the process by the same signal.
#pragma once

#include <csignal>

#include <termios.h>

namespace orbworks {

// SIGINT stands for Ctrl+Break.
extern volatile std::sig_atomic_t g_break_signal;
// SIGWINCH: the terminal changed its size.
extern volatile std::sig_atomic_t g_resize_signal;
// SIGCONT after a stop: the terminal modes must be set again.
extern volatile std::sig_atomic_t g_continue_signal;

// Install every handler once, at start.
void install_program_signals();

// The read end of the wake-up pipe: readable after any recorded signal.
int signal_wake_fd();
// Empty the wake-up pipe.
void drain_signal_wake();

// What a signal that ends the program writes and sets before it does:
// `text` (kept by the caller for as long as it is armed) to `fd`, then
// `modes` back on `fd`.
void arm_terminal_restore(int fd, const termios& modes, const char* text);
void disarm_terminal_restore();

}  // namespace orbworks
