// The whole program in stream mode on any input: the bytes go through a pipe
// into the stream host as its keys, the transcript goes to /dev/null and the
// printer writes to memory. The program must end, with a normal end or a
// fatal report, and never crash or wait for ever.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "console/console.hpp"
#include "host/stream_host.hpp"
#include "printer/memory_printer.hpp"
#include "fuzz_check.hpp"
#include "program/program.hpp"

using namespace orbworks;

namespace {

class FuzzStreamHost : public StreamHost {
public:
    using StreamHost::StreamHost;
    std::unique_ptr<PrinterDevice> open_printer() override {
        ++opens;
        return std::make_unique<MemoryPrinter>(printed);
    }
    std::string printed;
    int opens = 0;
};

const int g_null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 32768) return 0;  // all of it fits in the pipe at once
    int ends[2];
    FUZZ_CHECK(::pipe2(ends, O_CLOEXEC) == 0);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(ends[1], data + done, size - done);
        FUZZ_CHECK(n > 0);
        done += static_cast<std::size_t>(n);
    }
    ::close(ends[1]);

    ProgramEnd end{};
    std::size_t printed = 0;
    int opens = 0;
    {
        FuzzStreamHost host(ends[0], g_null);
        Console console(host);
        end = run_program(console);
        printed = host.printed.size();
        opens = host.opens;
    }
    ::close(ends[0]);
    FUZZ_CHECK(end.status == kExitNormal || end.status == kExitFault ||
               end.status == kExitBreak);  // Ctrl+C in an entry
    FUZZ_CHECK(opens <= 1);                // opened by the first printer output, kept open to the end
    // With printer echo on (Ctrl+L) the printer gets the screen: the
    // information screen and the menu, about 1230 characters, for every
    // three bytes (K, Enter, M).
    FUZZ_CHECK(printed <= 500 * (size + 1) + 4096);
    return 0;
}
