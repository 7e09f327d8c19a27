// Terminal mode: standard input and output are both terminals. Keys come
// from the raw terminal through the key decoder; the screen model is shown
// by the display; the pump waits in poll() for a key, a signal or a resize.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "console/console_host.hpp"
#include "host/key_decoder.hpp"
#include "screen/terminal_display.hpp"
#include "host/terminal_modes.hpp"

namespace orbworks {

class TerminalHost : public ConsoleHost {
public:
    // Takes the terminal over (raw input); throws std::system_error when
    // `in_fd` is not a terminal.
    TerminalHost(int in_fd, int out_fd);
    ~TerminalHost() override;

    void pump(KeyInbox& inbox, Pump mode) override;
    void present(const ScreenModel& screen, bool editing) override;
    void finish(const ScreenModel& screen) override;
    void beep() override;
    bool interactive() const override { return true; }
    void pause_before_exit() override;
    std::unique_ptr<PrinterDevice> open_printer() override;
    // A Break comes from the keyboard or as SIGINT; the look is a Watch pump.
    std::size_t break_sources(int (&fds)[PrinterWaitWatch::kMostDescriptors]) override;

private:
    // Act on recorded signals; true when a break went to the inbox.
    bool take_signals(KeyInbox& inbox);
    // Read what the terminal has sent; with `wait_ms` >= 0 wait at most that
    // long (-1: until something comes).
    void read_input(int wait_ms);
    // A lone Esc that waited long enough is the Esc key; a sequence or a
    // string that waited as long is over.
    void check_esc_timeout();
    bool deliver(KeyInbox& inbox);
    int esc_wait_left_ms() const;
    void update_size();
    void write_out(const std::string& bytes);
    // "\a" once for the beeps since the last screen update.
    std::string bell();
    [[noreturn]] void terminal_lost();

    int in_fd_, out_fd_;
    TerminalModes modes_;
    KeyDecoder decoder_;
    TerminalDisplay display_;
    std::vector<KeyEvent> events_;
    std::chrono::steady_clock::time_point pending_since_{};
    bool finished_ = false;
    bool bell_pending_ = false;
};

}  // namespace orbworks
