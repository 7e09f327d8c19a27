// How much CPU the program uses while it waits for a key in a terminal.
// Each case runs in a pseudo-terminal of 80x25 and is left waiting for
// SECONDS (default 10); the CPU time it used meanwhile is read from
// /proc/PID/schedstat (nanoseconds), the whole run's from wait4().
//
//   idle_cpu [SECONDS] [BINARY]
//
// Cases, all in the real program: the menu's selection prompt (an entry), the
// key loop of tool F after a prediction (read_key_now asked again and again),
// and a fatal report's key wait (after Ctrl+C). Exits with status 1 when a
// wait used 10 ms or more.
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr double kLimitMs = 10.0;

struct Child {
    pid_t pid = -1;
    int terminal = -1;  // the pseudo-terminal's controlling side
    std::string shown;  // everything the child wrote
};

// A child on a new 80x25 pseudo-terminal running `body`.
template <typename Body>
Child spawn(Body body) {
    Child c;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    c.pid = forkpty(&c.terminal, nullptr, nullptr, &size);
    if (c.pid < 0) {
        std::perror("forkpty");
        std::exit(2);
    }
    if (c.pid == 0) {
        setenv("TERM", "xterm-256color", 1);
        body();
        _exit(127);
    }
    return c;
}

// Read what the child shows until `text` appears (false after 10 s).
bool wait_for(Child& c, const std::string& text) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (c.shown.find(text) == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd pfd{c.terminal, POLLIN, 0};
        if (poll(&pfd, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        ssize_t n = read(c.terminal, buffer, sizeof buffer);
        if (n <= 0) return false;
        c.shown.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// CPU time the process has used so far, in nanoseconds.
long long cpu_ns(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
    long long ns = -1;
    in >> ns;
    return ns;
}

// The CPU time used while the child waits for `seconds`, in milliseconds.
double idle_ms(const Child& c, int seconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // let it settle into the wait
    const long long before = cpu_ns(c.pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const long long after = cpu_ns(c.pid);
    if (before < 0 || after < 0) return -1;
    return static_cast<double>(after - before) / 1e6;
}

// Type `keys`.
void type(const Child& c, const char* keys) {
    if (write(c.terminal, keys, std::strlen(keys)) < 0) std::perror("write");
}

// Type `keys`, read until the child ends, and give its whole run's CPU time.
double finish(Child& c, const char* keys) {
    type(c, keys);
    char buffer[4096];
    while (read(c.terminal, buffer, sizeof buffer) > 0) {
    }
    int status = 0;
    rusage usage{};
    wait4(c.pid, &status, 0, &usage);
    close(c.terminal);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

bool report(const char* what, double ms, int seconds) {
    const bool ok = ms >= 0 && ms < kLimitMs;
    std::printf("%-46s %8.3f ms CPU in %d s  %s\n", what, ms, seconds, ok ? "ok" : "TOO MUCH");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const char* binary = argc > 2 ? argv[2] : ORBWORKS_BINARY;
    auto start = [binary] { return spawn([binary] { execl(binary, binary, static_cast<char*>(nullptr)); }); };
    auto need = [](Child& c, const char* text) {
        if (wait_for(c, text)) return;
        std::fprintf(stderr, "the program never showed: %s\n", text);
        std::exit(2);
    };
    bool ok = true;

    Child menu = start();
    need(menu, "ENTER SELECTION:");
    ok &= report("selection prompt (an entry)", idle_ms(menu, seconds), seconds);
    type(menu, "F\r16\r1234\r");
    need(menu, "PRESS M FOR MENU.");
    ok &= report("key loop of tool F (read_key_now)", idle_ms(menu, seconds), seconds);
    std::printf("%-46s %8.3f ms CPU\n", "  the whole run (start, two waits, end)", finish(menu, "MQ\r"));

    Child report_wait = start();
    need(report_wait, "ENTER SELECTION:");
    type(report_wait, "\x03");
    need(report_wait, "Hit any key to return to system");
    ok &= report("key wait of a report (after Ctrl+C)", idle_ms(report_wait, seconds), seconds);
    finish(report_wait, "x");
    return ok ? 0 : 1;
}
