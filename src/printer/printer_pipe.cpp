// LPT1 as the standard input of a printing command, run by /bin/sh -c.
#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string_view>
#include <thread>

#include "printer/printer_report.hpp"
#include "printer/printer_descriptor.hpp"

extern char** environ;

namespace orbworks {
namespace {

constexpr std::size_t kLongestErrorText = 64 * 1024;  // of the command's messages, shown after the program
// After the wait at the end: how long a command gets to go after SIGTERM,
// and to be reaped after SIGKILL.
constexpr std::chrono::milliseconds kStopGrace{1000};
constexpr std::chrono::milliseconds kLongestNap{20};  // between two looks at the command

using Clock = std::chrono::steady_clock;

std::string bytes_text(std::size_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

class PipePrinter : public DescriptorPrinter {
public:
    PipePrinter(int fd, pid_t child, int errors_fd, std::string command, std::chrono::milliseconds timeout)
        : DescriptorPrinter(fd, timeout), child_(child), errors_fd_(errors_fd), command_(std::move(command)) {}
    ~PipePrinter() override { finish(); }

    // A command that has ended takes no more: the printout would be lost
    // in a pipe that nobody reads. It is reaped here, not left a zombie.
    void write(unsigned char c) override {
        if (reaped()) throw PrinterFault{kDeviceFault};
        try {
            DescriptorPrinter::write(c);
        } catch (const PrinterFault& fault) {
            // (Compared as text: each file may hold its own copy of the literal.)
            timed_out_ = timed_out_ || std::string_view(fault.message) == kDeviceTimeout;
            throw;
        }
        ++printed_;
    }
    // Each character of a run gets that check as well.
    void write_run(std::string_view chars, std::size_t& taken) override { PrinterDevice::write_run(chars, taken); }

private:
    // True once the command has ended; its status is kept.
    bool reaped() {
        if (ended_) return true;
        int status = 0;
        pid_t got;
        do {
            got = ::waitpid(child_, &status, WNOHANG);
        } while (got < 0 && errno == EINTR);
        if (got == 0) return false;
        ended_ = true;
        status_ = got == child_ ? status : 0;  // reaped elsewhere: nothing known
        return true;
    }

    // The bytes still in the pipe, not yet read by the command.
    std::size_t unread() const {
        int n = 0;
        return descriptor() >= 0 && ::ioctl(descriptor(), FIONREAD, &n) == 0 && n > 0 ? static_cast<std::size_t>(n) : 0;
    }

    // A short rest before the next look at the command, cut short by a
    // Break; false then. Nothing here may throw: this runs in the destructor.
    bool rest_until(Clock::time_point until, std::chrono::milliseconds& nap) {
        const auto wake = std::min(until, Clock::now() + nap);
        if (nap < kLongestNap) nap *= 2;
        try {
            return wait_for_printer(-1, 0, wake, wait_watch()) != PrinterWaitEnd::Break;
        } catch (...) {
            // The watch failed (the terminal has gone): the command still
            // gets its time, watched by nothing.
            watch_while_waiting(nullptr);
            return true;
        }
    }

    // Waits, resting, until `done` or `until`; false when a Break cut it short.
    template <class Done>
    bool wait_until(Done done, Clock::time_point until) {
        auto nap = std::chrono::milliseconds(1);
        while (!done() && Clock::now() < until) {
            if (!rest_until(until, nap)) return false;
        }
        return true;
    }

    // The end of the program: the command gets as long as a device has to
    // take a character, first to read what is still in the pipe, then,
    // with its input ended, to finish; a Break cuts the wait short. A
    // command that has already let a character time out has had that time.
    // One still running then is stopped (its whole process group: SIGTERM,
    // then SIGKILL), so that it is neither left behind nor taken for a
    // success. What went wrong is recorded for standard error.
    void finish() {
        const auto deadline = Clock::now() + (timed_out_ ? std::chrono::milliseconds(0) : timeout());
        bool broken = !wait_until([&] { return unread() == 0 || reaped(); }, deadline);
        const std::size_t left_unread = unread();
        close_descriptor();
        broken = broken || !wait_until([&] { return reaped(); }, deadline);

        std::string how;
        if (!reaped()) {
            const std::string ms = std::to_string(timeout().count()) + " ms";
            how = broken       ? "still running when a Break ended the wait for it"
                  : timed_out_ ? "still running after it took nothing for " + ms
                               : "did not end within the " + ms + " the program waits for it";
            how += ": " + stopped_by(SIGTERM);
        } else {
            how = printer_command_end(status_);
        }
        record_printer_errors(kept_errors());
        if (left_unread > 0) {
            record_printer_problem("orbworks: printer command did not read the whole printout: " + command_ + ": " +
                                   std::to_string(left_unread) + " of " + bytes_text(printed_) + " printed not read");
        }
        if (!how.empty()) record_printer_problem("orbworks: printer command failed: " + command_ + ": " + how);
    }

    // Sends `sig` to the command's process group and waits a short while
    // for it to go; after SIGTERM, SIGKILL follows if need be. How it went.
    std::string stopped_by(int sig) {
        if (::kill(-child_, sig) != 0) ::kill(child_, sig);
        const auto until = Clock::now() + kStopGrace;
        auto nap = std::chrono::milliseconds(1);
        while (!reaped() && Clock::now() < until) {
            std::this_thread::sleep_for(nap);
            if (nap < kLongestNap) nap *= 2;
        }
        const char* name = sig == SIGTERM ? "SIGTERM" : "SIGKILL";
        if (reaped()) return std::string("stopped by ") + name;
        if (sig == SIGTERM) return stopped_by(SIGKILL);
        return "left running, for it did not go even after SIGKILL";
    }

    std::string kept_errors() {
        std::string text;
        if (errors_fd_ < 0) return text;
        if (::lseek(errors_fd_, 0, SEEK_SET) == 0) {
            char buffer[4096];
            ssize_t n;
            while (text.size() < kLongestErrorText && (n = ::read(errors_fd_, buffer, sizeof buffer)) != 0) {
                if (n < 0) {
                    if (errno == EINTR) continue;
                    break;
                }
                text.append(buffer, std::min(static_cast<std::size_t>(n), kLongestErrorText - text.size()));
            }
        }
        ::close(errors_fd_);
        errors_fd_ = -1;
        return text;
    }

    pid_t child_;
    int errors_fd_;
    std::string command_;
    std::size_t printed_ = 0;
    bool ended_ = false;
    int status_ = 0;
    bool timed_out_ = false;  // a character was not taken within the timeout
};

// An unnamed file for the command's error messages, gone with the program;
// -1 when none can be made (the messages are then dropped).
int error_keeping_file() {
    int fd = ::open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    char name[] = "/tmp/orbworks-printer-XXXXXX";
    fd = ::mkostemp(name, O_CLOEXEC);
    if (fd >= 0) ::unlink(name);
    return fd;
}

// Spawn attributes and file actions that release themselves.
struct SpawnSetup {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    SpawnSetup() {
        posix_spawnattr_init(&attr);
        posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// Moves a descriptor above the standard three, close-on-exec.
int above_standard(int fd) {
    if (fd > STDERR_FILENO) return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(fd);
    return moved;
}

}  // namespace

std::unique_ptr<PrinterDevice> open_pipe_printer(const std::string& command, std::chrono::milliseconds timeout) {
    if (command.find_first_not_of(" \t") == std::string::npos) throw PrinterFault{kDeviceUnavailable};

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) < 0) throw PrinterFault{kDeviceUnavailable};
    const int read_end = above_standard(ends[0]);
    const int write_end = above_standard(ends[1]);
    auto give_up = [&] {
        if (read_end >= 0) ::close(read_end);
        if (write_end >= 0) ::close(write_end);
        throw PrinterFault{kDeviceUnavailable};
    };
    if (read_end < 0 || write_end < 0) give_up();

    // The command reads the printer bytes on its standard input; what it
    // writes on standard output (such as a spooler's job number) is not
    // the program's; its error messages are kept in a file of their own and
    // shown after the program (on a terminal they would write over the
    // screen). It gets
    // nothing else of this program's: no other descriptors, the default
    // handling of SIGPIPE and SIGXFSZ, no blocked signals, and a process group of its
    // own, so that an interrupt meant for the program does not cut the job
    // short before the program has closed the pipe.
    SpawnSetup setup;
    posix_spawn_file_actions_adddup2(&setup.actions, read_end, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int errors_fd = above_standard(error_keeping_file());
    if (errors_fd >= 0) {
        posix_spawn_file_actions_adddup2(&setup.actions, errors_fd, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);
#endif
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigmask(&setup.attr, &none);
    posix_spawnattr_setsigdefault(&setup.attr, &defaults);
    posix_spawnattr_setpgroup(&setup.attr, 0);
    posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    char shell[] = "/bin/sh";
    char dash_c[] = "-c";
    std::string text = command;
    char* argv[] = {shell, dash_c, text.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, shell, &setup.actions, &setup.attr, argv, environ) != 0) {
        if (errors_fd >= 0) ::close(errors_fd);
        give_up();
    }

    ::close(read_end);
    const int flags = ::fcntl(write_end, F_GETFL);
    if (flags >= 0) ::fcntl(write_end, F_SETFL, flags | O_NONBLOCK);
    return std::make_unique<PipePrinter>(write_end, child, errors_fd, command, timeout);
}

}  // namespace orbworks
