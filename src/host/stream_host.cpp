#include "host/stream_host.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "console/console.hpp"
#include "host/output_write.hpp"
#include "printer/printer_open.hpp"

namespace orbworks {

namespace {
constexpr std::size_t kFlushSize = 1 << 16;
constexpr std::size_t kReadSize = StreamKeys::kReadSize;  // bytes of input a read takes
}  // namespace

StreamHost::StreamHost(int in_fd, int out_fd, bool shows_prompts)
    : in_fd_(in_fd), out_fd_(out_fd), shows_prompts_(shows_prompts) {
    // Typed-ahead keys leave the transcript buffered; it goes out whenever
    // it reaches the flush size, so the memory of a run does not depend on
    // its length. Only a signal brings a break to a step boundary.
    transcript_.flush_to(this, kFlushSize);
    watch_only(&g_break_signal);
}

void StreamHost::pump(KeyInbox& inbox, Pump mode) {
    if (g_break_signal) {
        g_break_signal = 0;
        inbox.watched(Watched::Break);
        return;
    }
    // Only signals can carry a break here, so a step boundary reads nothing.
    if (mode == Pump::Watch) return;
    if (keys_.holding()) {
        keys_.deliver_held(inbox);  // the input's next stand-in is due
        return;
    }
    read_input(inbox, mode);
}

void StreamHost::read_input(KeyInbox& inbox, Pump mode) {
    if (ended_) {
        inbox.end_of_input();
        return;
    }
    pollfd pfd{in_fd_, POLLIN, 0};
    int ready = ::poll(&pfd, 1, 0);
    if (ready == 0 && mode == Pump::Wait) {
        // Nothing typed ahead: the program is about to wait, so what the
        // screen shows goes out now. Keys already waiting keep it buffered.
        flush();
        ready = ::poll(&pfd, 1, -1);
    }
    if (ready < 0) {
        if (errno == EINTR && g_break_signal) {
            g_break_signal = 0;
            inbox.watched(Watched::Break);
        }
        return;
    }
    if (ready == 0) return;
    unsigned char buffer[kReadSize];
    ssize_t got = ::read(in_fd_, buffer, sizeof buffer);
    if (got > 0) {
        keys_.decode(buffer, static_cast<std::size_t>(got), inbox);
    } else if (got == 0) {
        ended_ = true;
        inbox.end_of_input();
    } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
        // A failed read is not the end of the keys: what the user sent is
        // lost (a directory, a device in error), and the run says so.
        const int error = errno;
        flush();
        throw ProgramEnd{kExitFault, std::string("orbworks: cannot read standard input: ") + std::strerror(error)};
    }
}

void StreamHost::present(const ScreenModel& screen, bool editing) {
    // An entry being typed is written only when it ends (its prompt first
    // where a user at a terminal waits to see it). What is written goes out
    // when the program is about to wait (see read_input).
    if (!editing || shows_prompts_) transcript_.write_partial(screen);
}

void StreamHost::finish(const ScreenModel& screen) {
    transcript_.write_last(screen);
    flush();
}

void StreamHost::flush() {
    const std::string_view text = transcript_.text();
    transcript_.take(text.size());  // the store keeps the bytes until it is written again
    write_out(text);
}

void StreamHost::write_out(std::string_view text) {
    const int error = write_all(out_fd_, text);
    if (error) throw output_failed(error);  // the output is gone: nobody reads on
}

std::unique_ptr<PrinterDevice> StreamHost::open_printer() { return open_configured_printer(); }

std::size_t StreamHost::break_sources(int (&fds)[PrinterWaitWatch::kMostDescriptors]) {
    fds[0] = signal_wake_fd();
    return fds[0] >= 0 ? 1 : 0;
}

void StreamHost::look_for_break(KeyInbox& inbox) {
    drain_signal_wake();  // whatever signal woke the wait, it sleeps again
    pump(inbox, Pump::Watch);
}

}  // namespace orbworks
