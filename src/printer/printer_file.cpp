// LPT1 as a file (appended to, created if missing) or a character device.
// The path goes straight to open(2): no shell ever sees it.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "printer/printer_descriptor.hpp"

namespace orbworks {

std::unique_ptr<PrinterDevice> open_file_printer(const std::string& path, std::chrono::milliseconds timeout) {
    // Non-blocking, so that a device that does not answer times out; a FIFO
    // without a reader is then "not present" instead of a wait forever. A
    // device under /dev that is not there is not created as a file.
    int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (!std::string_view(path).starts_with("/dev/")) flags |= O_CREAT;
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A printer that is there but out of paper (or a full disk) says so
        // already when it is opened.
        const bool full = errno == ENOSPC || errno == EDQUOT;
        throw PrinterFault{full ? kOutOfPaper : kDeviceUnavailable};
    }
    return std::make_unique<DescriptorPrinter>(fd, timeout);
}

}  // namespace orbworks
