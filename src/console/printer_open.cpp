/*
 * Sends the printer one unbuffered byte per call and turns errno values into PrinterFault
 * messages. open_configured_printer picks the path and passes it to open_printer_at, whose
 * FilePrinter owns the descriptor and closes it on destruction.
 */
#include "console/printer_open.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace orbworks {
namespace {

const char* fault_of(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return kOutOfPaper;
        case EPIPE:
            return kDeviceFault;
        case EAGAIN:
        case ETIMEDOUT:
            return kDeviceTimeout;
        default:
            return kDeviceIoError;
    }
}

// A file or a character device, written one character at a time.
class FilePrinter : public PrinterDevice {
public:
    explicit FilePrinter(int fd) : fd_(fd) {}
    ~FilePrinter() override { ::close(fd_); }
    void write(unsigned char c) override {
        for (;;) {
            ssize_t n = ::write(fd_, &c, 1);
            if (n == 1) return;
            // A signal that interrupts the write before the byte is taken only repeats it. A count
            // of 0 sets no errno, so EIO stands in and ends as kDeviceIoError.
            if (n < 0 && errno == EINTR) continue;
            throw PrinterFault{fault_of(n < 0 ? errno : EIO)};
        }
    }

private:
    int fd_;
};

}  // namespace

std::unique_ptr<PrinterDevice> open_printer_at(const std::string& where) {
    int fd = ::open(where.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) throw PrinterFault{kDeviceUnavailable};
    return std::make_unique<FilePrinter>(fd);
}

std::unique_ptr<PrinterDevice> open_configured_printer() {
    const char* setting = std::getenv("ORBWORKS_PRINTER");
    // An empty setting counts as unset.
    return open_printer_at(setting && *setting ? setting : "LPT1.PRN");
}

}  // namespace orbworks
