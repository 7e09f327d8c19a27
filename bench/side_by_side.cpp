// Two commands timed side by side: A B A B ... for a number of rounds, each
// run with its standard input from a file and its standard output into a
// pipe that this program empties. Prints the median wall time, CPU time
// (user and system) and peak memory of each and the ratios of the medians,
// so that the load of a shared machine falls on both alike. On a loaded
// machine the wall times wait on the scheduler; the CPU times much less.
//
// Usage: side_by_side ROUNDS NAME INPUT COMMAND... -- NAME INPUT COMMAND...
//   INPUT is a file, or - for /dev/null; COMMAND is the program and its
//   arguments (no shell).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Side {
    std::string name;
    std::string input;
    std::vector<char*> argv;
    std::vector<double> seconds;
    std::vector<double> cpu_seconds;
    std::vector<double> peak_kib;
    unsigned long long bytes = 0;
};

void run_once(Side& side) {
    int out[2];
    if (pipe(out) != 0) std::exit(3);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(side.input == "-" ? "/dev/null" : side.input.c_str(), O_RDONLY);
        if (in < 0) _exit(127);
        dup2(in, 0);
        dup2(out[1], 1);
        close(in);
        close(out[0]);
        close(out[1]);
        execvp(side.argv[0], side.argv.data());
        _exit(127);
    }
    close(out[1]);
    static char buffer[1 << 17];
    unsigned long long bytes = 0;
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) bytes += static_cast<unsigned long long>(n);
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
        std::fprintf(stderr, "side_by_side: %s did not run\n", side.name.c_str());
        std::exit(3);
    }
    side.seconds.push_back(took.count());
    auto secs = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    side.cpu_seconds.push_back(secs(usage.ru_utime) + secs(usage.ru_stime));
    side.peak_kib.push_back(static_cast<double>(usage.ru_maxrss));
    side.bytes = bytes;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void show(const Side& s) {
    std::printf("  %-34s %10.3f ms  CPU %10.3f ms  peak %6.1f MiB  %llu bytes out\n", s.name.c_str(),
                median(s.seconds) * 1e3, median(s.cpu_seconds) * 1e3, median(s.peak_kib) / 1024, s.bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: side_by_side ROUNDS NAME INPUT COMMAND... -- NAME INPUT COMMAND...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    Side sides[2];
    int at = 2;
    for (Side& side : sides) {
        if (at + 2 >= argc) return 2;
        side.name = argv[at++];
        side.input = argv[at++];
        while (at < argc && std::string(argv[at]) != "--") side.argv.push_back(argv[at++]);
        side.argv.push_back(nullptr);
        ++at;
    }
    run_once(sides[0]);  // warm the caches of both once
    run_once(sides[1]);
    for (Side& side : sides) side.seconds.clear(), side.cpu_seconds.clear(), side.peak_kib.clear();
    for (int i = 0; i < rounds; ++i) {
        run_once(sides[0]);
        run_once(sides[1]);
    }
    show(sides[0]);
    show(sides[1]);
    std::printf("  ratio (median of %d, A B A B): %.2fx wall, %.2fx CPU\n", rounds,
                median(sides[0].seconds) / median(sides[1].seconds),
                median(sides[0].cpu_seconds) / median(sides[1].cpu_seconds));
    return 0;
}
