// Stream mode: when standard input or output is not a terminal, keys are the
// bytes of the input and the screen is written out as a plain transcript of
// its lines.
#pragma once

#include <string>

#include "console/console_host.hpp"
#include "host/program_signals.hpp"
#include "host/stream_keys.hpp"
#include "screen/transcript.hpp"

namespace orbworks {

class StreamHost : public ConsoleHost, private TranscriptSink {
public:
    // `shows_prompts`: the stream is a terminal that cannot place the
    // cursor, and the user must see each prompt as it waits for an entry.
    StreamHost(int in_fd, int out_fd, bool shows_prompts = false);

    void pump(KeyInbox& inbox, Pump mode) override;
    void present(const ScreenModel& screen, bool editing) override;
    void finish(const ScreenModel& screen) override;
    void beep() override {}
    Transcript* screen_transcript() override { return &transcript_; }
    bool interactive() const override { return false; }
    std::unique_ptr<PrinterDevice> open_printer() override;
    // Only SIGINT brings a Break to a stream: the signals' wake-up is watched.
    std::size_t break_sources(int (&fds)[PrinterWaitWatch::kMostDescriptors]) override;
    void look_for_break(KeyInbox& inbox) override;

private:
    [[gnu::noinline]] void read_input(KeyInbox& inbox, Pump mode);
    void flush();
    // TranscriptSink: the transcript reached the flush size.
    void write_out(std::string_view text) override;

    int in_fd_, out_fd_;
    bool ended_ = false;
    StreamKeys keys_;
    bool shows_prompts_;
    Transcript transcript_;
};

}  // namespace orbworks
