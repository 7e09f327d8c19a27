// The printer's path per character: a printer line as a tool prints it (an
// item and its zone's blanks, four times, then the line end) through the
// printer channel to /dev/null, against the same bytes written one per
// write call. The difference is the user work around each write.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <string_view>

#include "printer/printer.hpp"
#include "printer/printer_open.hpp"

using namespace orbworks;

namespace {

constexpr std::string_view kItems[] = {" 3000 ", " 128.0417 ", " 21 ", " 1229 "};
constexpr std::string_view kBlanks = "              ";

std::string printed_line() {
    std::string line;
    for (std::string_view item : kItems) {
        line += item;
        line += kBlanks.substr(0, 14 - item.size() % 14);
    }
    return line + "\r\n";
}

void BM_printer_line_through_channel(benchmark::State& state) {
    std::signal(SIGPIPE, SIG_IGN);  // as the program does from its start
    PrinterChannel channel([] { return open_printer_at("/dev/null", std::chrono::milliseconds(5000)); });
    for (auto _ : state) {
        for (std::string_view item : kItems) {
            channel.put_text(item);
            channel.put_text(kBlanks.substr(0, 14 - item.size() % 14));
        }
        channel.end_line();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * printed_line().size()));
}
BENCHMARK(BM_printer_line_through_channel);

void BM_printer_line_written_singly(benchmark::State& state) {
    const std::string line = printed_line();
    const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    for (auto _ : state) {
        for (const char& c : line) benchmark::DoNotOptimize(::write(fd, &c, 1));
    }
    ::close(fd);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_printer_line_written_singly);

}  // namespace
