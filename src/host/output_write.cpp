/*
 * Repeats write() until the whole view is taken, and turns the errno of a failure into the
 * program's ending.
 */
#include "host/output_write.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orbworks {

int write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            // A write may be partial: of 10 bytes with 4 taken, the next call sends the 6 from
            // offset 4.
            done += static_cast<std::size_t>(n);
            continue;
        }
        // A zero return sets no errno, so EIO stands in; retrying could spin forever.
        if (n == 0) return EIO;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
        // Non-blocking and full: wait in the kernel until it takes more.
        pollfd ready{fd, POLLOUT, 0};
        // Readiness, an error on the descriptor or a signal all lead back to write(), whose result
        // decides.
        if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return errno;
    }
    return 0;
}

ProgramEnd output_failed(int error) {
    if (error == EPIPE) return {kExitClosedPipe, {}};
    return {kExitFault, std::string("orbworks: cannot write to standard output: ") + std::strerror(error)};
}

}  // namespace orbworks
