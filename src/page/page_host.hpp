// The web page as the console's host: keys come from the page's key events,
// the screen is shown in the page's screen element, LPT1 is the printout.
// A wait for a key suspends the program (Asyncify) until the page has one,
// so a waiting page runs no script. The screen's lines are also handed over
// as a plain transcript, as they end and with each prompt the program waits
// at, for the page to read aloud.
#pragma once

#include <csignal>
#include <string>

#include "console/console_host.hpp"
#include "screen/transcript.hpp"

namespace orbworks {

class PageHost : public ConsoleHost, private TranscriptSink {
public:
    PageHost();

    void pump(KeyInbox& inbox, Pump mode) override;
    void present(const ScreenModel& screen, bool editing) override;
    void finish(const ScreenModel& screen) override;
    void beep() override;
    Transcript* screen_transcript() override { return &transcript_; }
    bool interactive() const override { return true; }
    void pause_before_exit() override;
    std::unique_ptr<PrinterDevice> open_printer() override;

    // The program has ended: the page says so, with the exit status and the
    // message a terminal would show on standard error.
    void show_end(int status, const std::string& message);
    // Until the page's restart control is used; keys typed meanwhile are dropped.
    void wait_for_restart();

private:
    // The page draws only while the program is suspended, so the screen,
    // the printout and the lines to read aloud are handed over then: once
    // per wait, not once per prompt of a burst of keys typed ahead.
    void show_on_page();
    void flush_printout();
    // Every event the page holds, in the order typed; false when there was none.
    bool deliver(KeyInbox& inbox);

    // Hand the transcript written since the last time to the page.
    void flush_transcript();
    // TranscriptSink: the transcript reached its flush size while keys were typed ahead.
    void write_out(std::string_view text) override;

    // Set by the page when it takes an event, so that a step boundary with
    // nothing new costs one load, not a call into the page.
    volatile std::sig_atomic_t events_waiting_ = 1;
    ScreenModel shown_;
    bool screen_due_ = false;
    std::string printed_;  // LPT1 bytes not yet handed to the page
    Transcript transcript_;
};

}  // namespace orbworks
