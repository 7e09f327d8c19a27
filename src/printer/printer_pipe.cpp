// LPT1 as the standard input of a printing command, run by /bin/sh -c.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "printer/printer_descriptor.hpp"

extern char** environ;

namespace orbworks {
namespace {

class PipePrinter : public DescriptorPrinter {
public:
    PipePrinter(int fd, pid_t child, std::chrono::milliseconds timeout) : DescriptorPrinter(fd, timeout), child_(child) {}
    ~PipePrinter() override { finish(); }

private:
    // The end of the data; the command gets as long to finish as a device
    // has to answer. One that takes longer is left to end on its own (the
    // system reaps it when this program has ended), so a hanging spooler
    // cannot hold up the end of the program.
    void finish() {
        close_descriptor();
        const auto deadline = std::chrono::steady_clock::now() + timeout();
        auto rest = std::chrono::milliseconds(1);
        for (;;) {
            int status = 0;
            const pid_t got = ::waitpid(child_, &status, WNOHANG);
            if (got == child_ || (got < 0 && errno != EINTR)) return;
            if (std::chrono::steady_clock::now() >= deadline) return;
            std::this_thread::sleep_for(rest);
            if (rest < std::chrono::milliseconds(20)) rest *= 2;
        }
    }

    pid_t child_;
};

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
    // the program's; its error messages go where the program's go. It gets
    // nothing else of this program's: no other descriptors, the default
    // handling of SIGPIPE and SIGXFSZ, no blocked signals, and a process group of its
    // own, so that an interrupt meant for the program does not cut the job
    // short before the program has closed the pipe.
    SpawnSetup setup;
    posix_spawn_file_actions_adddup2(&setup.actions, read_end, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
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
    if (posix_spawn(&child, shell, &setup.actions, &setup.attr, argv, environ) != 0) give_up();

    ::close(read_end);
    const int flags = ::fcntl(write_end, F_GETFL);
    if (flags >= 0) ::fcntl(write_end, F_SETFL, flags | O_NONBLOCK);
    return std::make_unique<PipePrinter>(write_end, child, timeout);
}

}  // namespace orbworks
