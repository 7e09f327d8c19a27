#include "host/program_signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace orbworks {

volatile std::sig_atomic_t g_break_signal = 0;
volatile std::sig_atomic_t g_resize_signal = 0;
volatile std::sig_atomic_t g_continue_signal = 0;

namespace {

int g_wake_pipe[2] = {-1, -1};

// The restore path of the signals that end the program. Written only while
// those signals are blocked, read only from their handlers.
struct RestorePath {
    volatile std::sig_atomic_t armed = 0;
    int fd = -1;
    termios modes{};
    const char* text = nullptr;
    std::size_t length = 0;
};
RestorePath g_restore;

void wake() {
    const int saved = errno;
    if (g_wake_pipe[1] >= 0) {
        char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(g_wake_pipe[1], &byte, 1);
    }
    errno = saved;
}

// A job in the background: the shell has the terminal, with its own modes,
// and writing there would stop the job (SIGTTOU) instead of ending it.
bool in_background(int fd) {
    const pid_t foreground = ::tcgetpgrp(fd);
    return foreground >= 0 && foreground != ::getpgrp();
}

// Never blocks: a terminal that takes no output (nobody reads it) must not
// hold the program's end. The leave text is written as far as the terminal
// takes it at once, the rest skipped; the modes need no output to go back.
// Runs with every ending and stopping signal blocked (see handle), so it
// runs once, whole, whatever comes meanwhile.
void restore_terminal_now() {
    if (!g_restore.armed) return;
    g_restore.armed = 0;
    if (in_background(g_restore.fd)) return;
    const int saved = errno;
    const int flags = ::fcntl(g_restore.fd, F_GETFL);
    const bool set_nonblocking = flags >= 0 && !(flags & O_NONBLOCK);
    if (set_nonblocking) ::fcntl(g_restore.fd, F_SETFL, flags | O_NONBLOCK);
    std::size_t done = 0;
    while (done < g_restore.length) {
        ssize_t n = ::write(g_restore.fd, g_restore.text + done, g_restore.length - done);
        if (n <= 0 && errno != EINTR) break;
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    // The open file is shared with the shell: its flags go back as found.
    if (set_nonblocking) ::fcntl(g_restore.fd, F_SETFL, flags);
    ::tcsetattr(g_restore.fd, TCSANOW, &g_restore.modes);
    errno = saved;
}

extern "C" void on_break(int) {
    g_break_signal = 1;
    wake();
}

extern "C" void on_resize(int) {
    g_resize_signal = 1;
    wake();
}

// SIGTERM, SIGHUP, SIGQUIT, the crashes and every other signal whose
// default ends the process: restore, then die of the same signal so that
// the exit status says which (128 + its number).
extern "C" void on_ending_signal(int sig) {
    restore_terminal_now();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);  // ends here, by this signal
}

// Whatever stopped the program (SIGTSTP, SIGSTOP, SIGTTOU, SIGTTIN), the
// modes may have changed while it was stopped: set raw modes again and
// draw the screen anew.
extern "C" void on_continue(int) {
    g_continue_signal = 1;
    wake();
}

// A stop from outside (kill -TSTP): give the terminal back while stopped.
extern "C" void on_stop(int) {
    const int saved = errno;
    const bool was_armed = g_restore.armed;
    restore_terminal_now();
    g_restore.armed = was_armed;
    ::signal(SIGTSTP, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(SIGTSTP);  // stops here until SIGCONT (which on_continue notes)
    ::signal(SIGTSTP, on_stop);
    errno = saved;
}

// Signals that nothing in the program sends or expects, but that end the
// process by default; a caller may send any of them. One that was ignored
// when the program started stays ignored, as the caller wanted.
constexpr int kOtherEndingSignals[] = {
    SIGUSR1,   SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGSYS, SIGTRAP, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

template <typename F>
void for_each_other_ending_signal(F f) {
    for (int sig : kOtherEndingSignals) f(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) f(sig);
}

bool ignored_at_start(int sig) {
    struct sigaction now {};
    return sigaction(sig, nullptr, &now) == 0 && !(now.sa_flags & SA_SIGINFO) && now.sa_handler == SIG_IGN;
}

sigset_t ending_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) sigaddset(&set, sig);
    for_each_other_ending_signal([&](int sig) { sigaddset(&set, sig); });
    return set;
}

void handle(int sig, void (*handler)(int), int flags = 0) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    // While one handler restores the terminal, no other ending signal may
    // cut in (it would find the restore claimed and end with the terminal
    // raw), nor may the terminal stop the program for writing from the
    // background.
    sa.sa_mask = ending_signals();
    sigaddset(&sa.sa_mask, SIGTTOU);
    sigaddset(&sa.sa_mask, SIGTTIN);
    // No SA_RESTART: a wait in the kernel returns to look at the signal.
    sa.sa_flags = flags;
    sigaction(sig, &sa, nullptr);
}

}  // namespace

void install_program_signals() {
    if (g_wake_pipe[0] < 0 && ::pipe(g_wake_pipe) == 0) {
        for (int fd : g_wake_pipe) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    // A signal that the caller ignored stays ignored (HUP under nohup,
    // INT and QUIT for a job started in the background by a script, any of
    // them under trap ''): the caller decided the program outlives it.
    if (!ignored_at_start(SIGINT)) handle(SIGINT, on_break);
    handle(SIGWINCH, on_resize);
    handle(SIGCONT, on_continue);
    for (int sig : {SIGTERM, SIGHUP, SIGQUIT}) {
        if (!ignored_at_start(sig)) handle(sig, on_ending_signal);
    }
    for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) handle(sig, on_ending_signal, SA_RESETHAND);
    if (!ignored_at_start(SIGTSTP)) handle(SIGTSTP, on_stop);
    for_each_other_ending_signal([](int sig) {
        if (!ignored_at_start(sig)) handle(sig, on_ending_signal);
    });
    ::signal(SIGPIPE, SIG_IGN);  // a printer pipe that has gone is a printer fault
    ::signal(SIGXFSZ, SIG_IGN);  // a printer file at the size limit is out of paper
    ::signal(SIGCHLD, SIG_DFL);  // the printing command's status is the program's to take
}

int signal_wake_fd() { return g_wake_pipe[0]; }

void drain_signal_wake() {
    char buffer[64];
    while (g_wake_pipe[0] >= 0 && ::read(g_wake_pipe[0], buffer, sizeof buffer) > 0) {
    }
}

void arm_terminal_restore(int fd, const termios& modes, const char* text) {
    sigset_t set = ending_signals(), old;
    sigprocmask(SIG_BLOCK, &set, &old);
    g_restore.fd = fd;
    g_restore.modes = modes;
    g_restore.text = text;
    g_restore.length = text ? std::strlen(text) : 0;
    g_restore.armed = 1;
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

void disarm_terminal_restore() {
    sigset_t set = ending_signals(), old;
    sigprocmask(SIG_BLOCK, &set, &old);
    g_restore.armed = 0;
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace orbworks
