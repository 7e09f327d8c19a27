#include "host/terminal_host.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <utility>

#include "console/console.hpp"
#include "printer/printer_open.hpp"
#include "host/output_write.hpp"
#include "host/program_signals.hpp"

namespace orbworks {
namespace {
constexpr long kReportPauseMs = 300;  // the short pause of a fatal report
}

TerminalHost::TerminalHost(int in_fd, int out_fd)
    : in_fd_(in_fd),
      out_fd_(out_fd),
      modes_(in_fd, TerminalDisplay::kLeaveText),
      decoder_(terminfo_key_sequences(out_fd)) {
    update_size();
}

TerminalHost::~TerminalHost() {
    if (!finished_) {
        // Left by an exception: at least the cursor and the attributes back.
        const std::string leave = display_.leave_text();
        [[maybe_unused]] ssize_t n = ::write(out_fd_, leave.data(), leave.size());
    }
    modes_.restore();
}

void TerminalHost::update_size() {
    winsize ws{};
    if (::ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
        display_.set_size(ws.ws_col, ws.ws_row);
    }
}

void TerminalHost::write_out(const std::string& bytes) {
    if (const int error = write_all(out_fd_, bytes)) {
        modes_.restore();
        throw output_failed(error);
    }
}

void TerminalHost::terminal_lost() {
    modes_.restore();
    throw ProgramEnd{kExitFault, {}};
}

bool TerminalHost::take_signals(KeyInbox& inbox) {
    drain_signal_wake();
    if (g_continue_signal) {
        g_continue_signal = 0;
        modes_.apply_raw();
        update_size();
        write_out(display_.redraw());
    }
    if (g_resize_signal) {
        g_resize_signal = 0;
        update_size();
        write_out(display_.redraw());
    }
    if (g_break_signal) {
        g_break_signal = 0;
        inbox.watched(Watched::Break);
        return true;
    }
    return false;
}

int TerminalHost::esc_wait_left_ms() const {
    using namespace std::chrono;
    const auto waited = duration_cast<milliseconds>(steady_clock::now() - pending_since_).count();
    return static_cast<int>(std::max<long long>(0, KeyDecoder::kEscTimeoutMs - waited));
}

void TerminalHost::read_input(int wait_ms) {
    pollfd fds[2] = {{in_fd_, POLLIN, 0}, {signal_wake_fd(), POLLIN, 0}};
    const nfds_t count = fds[1].fd >= 0 ? 2 : 1;
    for (;;) {
        int ready = ::poll(fds, count, wait_ms);
        if (ready < 0) {
            if (errno == EINTR) return;
            terminal_lost();
        }
        if (ready == 0 || !(fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) return;
        char buffer[4096];
        ssize_t got = ::read(in_fd_, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (got <= 0) terminal_lost();  // end of file or EIO: the terminal has gone
        decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(got)), events_);
        // The pause that ends a sequence or a string runs from its last byte.
        if (decoder_.pending()) pending_since_ = std::chrono::steady_clock::now();
        // Go on reading only what is already there, and not more than the
        // keyboard buffer takes: a paste that goes on is read as keys are used.
        if (events_.size() >= Console::kKeyBufferSize) return;
        wait_ms = 0;
        fds[1].events = 0;
    }
}

void TerminalHost::check_esc_timeout() {
    if (decoder_.pending() && esc_wait_left_ms() == 0) decoder_.timeout(events_);
}

bool TerminalHost::deliver(KeyInbox& inbox) {
    if (events_.empty()) return false;
    for (const KeyEvent& e : events_) {
        if (const Key* k = std::get_if<Key>(&e)) {
            inbox.key(*k);
        } else {
            inbox.watched(std::get<Watched>(e));
        }
    }
    events_.clear();
    return true;
}

void TerminalHost::pump(KeyInbox& inbox, Pump mode) {
    // Every mode reads the terminal: the watched combinations are typed keys.
    bool delivered = take_signals(inbox);
    read_input(0);
    check_esc_timeout();
    delivered = deliver(inbox) || delivered;
    if (mode != Pump::Wait) return;
    while (!delivered) {
        // Block in the kernel: until a key, a signal, or the end of the Esc wait.
        read_input(decoder_.pending() ? std::max(1, esc_wait_left_ms()) : -1);
        delivered = take_signals(inbox);
        check_esc_timeout();
        delivered = deliver(inbox) || delivered;
    }
}

void TerminalHost::present(const ScreenModel& screen, bool) {
    const std::string bytes = display_.present(Frame::of(screen)) + bell();
    // A signal during the write must still erase labels that are, or are
    // about to be, on the terminal: erasing a blank line does no harm.
    const char* leave = display_.leave_text();
    if (leave != TerminalDisplay::kLeaveText) modes_.set_leave_text(leave);
    write_out(bytes);
    modes_.set_leave_text(leave);
}

void TerminalHost::finish(const ScreenModel& screen) {
    finished_ = true;
    write_out(display_.finish(Frame::of(screen)) + bell());
    modes_.restore();
}

// Beeps wait for the next screen update, which rings at most once: a paste
// of refused keys gives one BEL, not one for each key.
void TerminalHost::beep() { bell_pending_ = true; }

std::string TerminalHost::bell() { return std::exchange(bell_pending_, false) ? "\a" : ""; }

void TerminalHost::pause_before_exit() {
    timespec pause{0, kReportPauseMs * 1000000L};
    ::nanosleep(&pause, nullptr);
}

std::unique_ptr<PrinterDevice> TerminalHost::open_printer() { return open_configured_printer(); }

std::size_t TerminalHost::break_sources(int (&fds)[PrinterWaitWatch::kMostDescriptors]) {
    fds[0] = in_fd_;
    fds[1] = signal_wake_fd();
    return fds[1] >= 0 ? 2 : 1;
}

}  // namespace orbworks
