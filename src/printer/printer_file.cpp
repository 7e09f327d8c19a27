// LPT1 as a file (appended to, created if missing) or a character device.
// The path goes straight to open(2): no shell ever sees it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "printer/printer_descriptor.hpp"
#include "printer/printer_report.hpp"

namespace orbworks {
namespace {

// Closes a descriptor when it goes out of scope.
struct HeldDescriptor {
    int fd;
    ~HeldDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// True when the folder open at `folder` is /dev or lies below it, however
// its path was written (//dev, /./dev, ../../dev, a link to /dev): the
// folders are compared, from this one up to the root, by device and inode.
bool folder_under_dev(int folder) {
    struct stat dev {};
    if (::stat("/dev", &dev) != 0) return false;
    HeldDescriptor here{::fcntl(folder, F_DUPFD_CLOEXEC, 0)};
    for (int depth = 0; here.fd >= 0 && depth < 256; ++depth) {
        struct stat now {};
        if (::fstat(here.fd, &now) != 0) return true;  // unknown: the safe answer
        if (now.st_dev == dev.st_dev && now.st_ino == dev.st_ino) return true;
        HeldDescriptor up{::openat(here.fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC)};
        struct stat above {};
        if (up.fd < 0 || ::fstat(up.fd, &above) != 0) return true;
        if (above.st_dev == now.st_dev && above.st_ino == now.st_ino) return false;  // the root
        std::swap(here.fd, up.fd);
    }
    return true;
}

int open_again_on_signal(int folder, const char* name, int flags) {
    int fd;
    do {
        fd = ::openat(folder, name, flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

[[noreturn]] void cannot_open(int error) {
    // A printer that is there but out of paper (or a full disk) says so
    // already when it is opened.
    const bool full = error == ENOSPC || error == EDQUOT;
    throw PrinterFault{full ? kOutOfPaper : kDeviceUnavailable};
}

}  // namespace

std::unique_ptr<PrinterDevice> open_file_printer(const std::string& path, std::chrono::milliseconds timeout,
                                                 NameLink name_link) {
    // The folder is opened first and the file then found in it, so that
    // the folder judged is the folder written to.
    const std::size_t slash = path.rfind('/');
    const std::string folder_path = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) throw PrinterFault{kDeviceUnavailable};
    HeldDescriptor folder{::open(folder_path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd < 0) throw PrinterFault{kDeviceUnavailable};

    // Non-blocking, so that a device that does not answer times out; a FIFO
    // without a reader is then "not present" instead of a wait forever.
    int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (name_link == NameLink::Refused) flags |= O_NOFOLLOW;
    // What is there is printed to. What is not is created, unless it would
    // be created in /dev (a printer that is not there) or through a link
    // that points at nothing (O_EXCL does not follow it).
    for (int tries = 0; tries < 3; ++tries) {
        int fd = open_again_on_signal(folder.fd, name.c_str(), flags);
        if (fd >= 0) return std::make_unique<DescriptorPrinter>(fd, timeout);
        if (errno == ELOOP && name_link == NameLink::Refused) {
            record_printer_problem("orbworks: " + path +
                                   " is a symbolic link, which the default printer file may not be"
                                   " (ORBWORKS_PRINTER can name the place it points to)");
            throw PrinterFault{kDeviceUnavailable};
        }
        if (errno != ENOENT) cannot_open(errno);
        if (folder_under_dev(folder.fd)) throw PrinterFault{kDeviceUnavailable};
        fd = open_again_on_signal(folder.fd, name.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (fd >= 0) return std::make_unique<DescriptorPrinter>(fd, timeout);
        if (errno != EEXIST) cannot_open(errno);
        // Made by someone else meanwhile, or a link to nothing: look again.
    }
    throw PrinterFault{kDeviceUnavailable};
}

}  // namespace orbworks
