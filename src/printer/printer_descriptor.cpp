#include "printer/printer_descriptor.hpp"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>

namespace orbworks {
namespace {

using Clock = std::chrono::steady_clock;

// True when the process ignores SIGPIPE (the program does, from its start):
// a write to a pipe whose reader has gone then gives EPIPE and nothing else.
bool pipe_signal_ignored() {
    struct sigaction now {};
    return sigaction(SIGPIPE, nullptr, &now) == 0 && !(now.sa_flags & SA_SIGINFO) && now.sa_handler == SIG_IGN;
}

// write(2) of one byte with SIGPIPE held back: a pipe whose reader has gone
// gives EPIPE and nothing else, whatever the process does with SIGPIPE.
ssize_t write_without_sigpipe(int fd, unsigned char c) {
    sigset_t pipe_signal, old_mask, pending;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    sigemptyset(&pending);
    sigpending(&pending);
    const bool was_pending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &old_mask);

    const ssize_t n = ::write(fd, &c, 1);
    const int error = errno;
    if (n < 0 && error == EPIPE && !was_pending) {
        const timespec no_wait{};
        while (sigtimedwait(&pipe_signal, nullptr, &no_wait) < 0 && errno == EINTR) {
        }
    }

    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    errno = error;
    return n;
}

int milliseconds_until(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

const char* printer_write_fault(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return kOutOfPaper;
        case EPIPE: return kDeviceFault;
        case EAGAIN:
        case ETIMEDOUT: return kDeviceTimeout;
        case ENODEV:
        case ENXIO: return kDeviceUnavailable;  // unplugged while the run goes on
        default: return kDeviceIoError;
    }
}

DescriptorPrinter::DescriptorPrinter(int fd, std::chrono::milliseconds timeout)
    : fd_(fd), timeout_(timeout), pipe_signal_ignored_(pipe_signal_ignored()) {}

DescriptorPrinter::~DescriptorPrinter() { close_descriptor(); }

void DescriptorPrinter::close_descriptor() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

ssize_t DescriptorPrinter::write_once(unsigned char c) {
    // One system call per character where SIGPIPE is ignored anyway.
    return pipe_signal_ignored_ ? ::write(fd_, &c, 1) : write_without_sigpipe(fd_, c);
}

void DescriptorPrinter::write(unsigned char c) {
    // Almost every character is taken at once: one call and nothing more.
    const ssize_t n = write_once(c);
    if (n == 1) [[likely]]
        return;
    write_after(c, n < 0 ? errno : EAGAIN);
}

void DescriptorPrinter::write_run(std::string_view chars, std::size_t& taken) {
    if (!pipe_signal_ignored_) {
        PrinterDevice::write_run(chars, taken);
        return;
    }
    // Each character is one system call made straight from the text, and
    // nothing more while the device takes them: this loop is the printer's
    // whole cost per character besides the call.
    const int fd = fd_;
    for (const char& ch : chars) {
        const ssize_t n = ::write(fd, &ch, 1);
        if (n != 1) [[unlikely]] {
            taken = static_cast<std::size_t>(&ch - chars.data());
            write_after(static_cast<unsigned char>(ch), n < 0 ? errno : EAGAIN);
        }
    }
    taken = chars.size();
}

void DescriptorPrinter::write_after(unsigned char c, int error) {
    // The clock is read only when the device does not take the character at once.
    Clock::time_point deadline{};
    bool waiting = false;
    bool said_ready = false;
    for (;;) {
        if (error != EINTR) {  // an interrupted write is simply made again
            if (error != EAGAIN && error != EWOULDBLOCK) throw PrinterFault{printer_write_fault(error)};
            // The device does not take the character now: wait for it, up to
            // the deadline. A device that reports ready and still refuses (some
            // drivers cannot be polled) is asked again after a short rest.
            if (!waiting) {
                deadline = Clock::now() + timeout_;
                waiting = true;
            }
            if (said_ready) {
                const auto rest = std::min(deadline, Clock::now() + std::chrono::milliseconds(10));
                if (wait_for_printer(-1, 0, rest, wait_watch()) == PrinterWaitEnd::Break) throw PrinterWaitBroken{};
            }
            if (Clock::now() >= deadline) throw PrinterFault{kDeviceTimeout};
            switch (wait_for_printer(fd_, POLLOUT, deadline, wait_watch())) {
                case PrinterWaitEnd::Break: throw PrinterWaitBroken{};
                case PrinterWaitEnd::Failed: throw PrinterFault{kDeviceIoError};
                case PrinterWaitEnd::Ready: said_ready = true; break;
                case PrinterWaitEnd::TimeUp: said_ready = false; break;
            }
        }
        const ssize_t n = write_once(c);
        if (n == 1) return;
        error = n < 0 ? errno : EAGAIN;
    }
}

PrinterWaitEnd wait_for_printer(int fd, short events, Clock::time_point until, PrinterWaitWatch* watch) {
    constexpr std::size_t kMost = PrinterWaitWatch::kMostDescriptors;
    for (;;) {
        pollfd fds[1 + kMost];
        nfds_t count = 0;
        if (fd >= 0) fds[count++] = {fd, events, 0};
        const nfds_t first_wake = count;
        int wake[kMost];
        const std::size_t wakes = watch ? std::min(watch->wake_descriptors(wake), kMost) : 0;
        for (std::size_t i = 0; i < wakes; ++i) fds[count++] = {wake[i], POLLIN, 0};

        const int got = ::poll(fds, count, milliseconds_until(until));
        if (got < 0) {
            if (errno != EINTR) return PrinterWaitEnd::Failed;
            continue;  // a signal: its wake-up is there at the next poll
        }
        if (got == 0) return PrinterWaitEnd::TimeUp;
        bool woken = false;
        for (nfds_t i = first_wake; i < count; ++i) woken = woken || fds[i].revents != 0;
        if (woken && watch->break_came()) return PrinterWaitEnd::Break;
        if (fd >= 0 && fds[0].revents) return PrinterWaitEnd::Ready;
        // Woken by something else (a key, a resize): wait on to the same time.
    }
}

}  // namespace orbworks
