// What the console needs from the system it runs on: keys in, the screen
// shown, a beep, the printer device. A terminal, a pipe and a test script
// each provide one.
#pragma once

#include <csignal>
#include <memory>

#include "console/keys.hpp"
#include "printer/printer_device.hpp"
#include "screen/screen_model.hpp"

namespace orbworks {

class ConsoleHost {
public:
    virtual ~ConsoleHost() = default;

    // How much a pump looks for: Watch, only the watched combinations (a step
    // boundary); Poll, every key already typed; Wait, the same after waiting
    // in the kernel, never spinning, until something arrives or input ends.
    enum class Pump { Watch, Poll, Wait };

    // Hand what is available to the inbox. A host whose watched combinations
    // cannot hide among typed keys may treat Watch as a look at its signals only.
    virtual void pump(KeyInbox& inbox, Pump mode) = 0;

    // Make the screen visible as it now is, before the program waits.
    // `editing` is true while an entry is being typed on the cursor's line.
    virtual void present(const ScreenModel& screen, bool editing) = 0;

    // The program ends: show what is left to show.
    virtual void finish(const ScreenModel& screen) = 0;

    virtual void beep() = 0;

    // A host that writes a transcript of the screen's lines gives it here.
    virtual Transcript* screen_transcript() { return nullptr; }

    // Whether a step boundary must pump (Watch). A host whose watched
    // combinations arrive only as a signal names the signal's flag, and
    // the step boundaries that find it clear cost one load, not a call.
    bool watch_due() const { return !watch_flag_ || *watch_flag_; }

    // False when input or output is redirected away from a console: the
    // fatal report then skips its key wait.
    virtual bool interactive() const = 0;

    // The short pause of a fatal report before its key wait.
    virtual void pause_before_exit() {}

    // Open LPT1 (the first printer output of a run); throws PrinterFault.
    virtual std::unique_ptr<PrinterDevice> open_printer() = 0;

    // While the printer waits for its device: the descriptors whose input
    // may bring a Break (how many of `fds` are set), and the look, after
    // one of them woke the wait, that hands what came to the inbox and
    // leaves them quiet again. A host without any gives none.
    virtual std::size_t break_sources(int (&fds)[PrinterWaitWatch::kMostDescriptors]) {
        (void)fds;
        return 0;
    }
    virtual void look_for_break(KeyInbox& inbox) { pump(inbox, Pump::Watch); }

protected:
    void watch_only(const volatile std::sig_atomic_t* flag) { watch_flag_ = flag; }

private:
    const volatile std::sig_atomic_t* watch_flag_ = nullptr;
};

}  // namespace orbworks
