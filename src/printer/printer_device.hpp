// Where printer characters go (LPT1). A device takes one character at a time
// and reports a failure by throwing PrinterFault with the fault's message.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace orbworks {

struct PrinterFault {
    const char* message;
};

inline constexpr const char* kDeviceTimeout = "Device timeout";
inline constexpr const char* kOutOfPaper = "Out of paper";
inline constexpr const char* kDeviceFault = "Device fault";
inline constexpr const char* kDeviceUnavailable = "Device unavailable";
inline constexpr const char* kDeviceIoError = "Device I/O error";

// What a printer that waits for its device watches meanwhile: the user's
// Break, which must not wait for the printer. The console gives its printer
// one; the system behind the console knows where a Break can come from.
class PrinterWaitWatch {
public:
    static constexpr std::size_t kMostDescriptors = 2;
    virtual ~PrinterWaitWatch() = default;
    // The descriptors whose input may bring a Break (a terminal, the
    // signals' wake-up); how many of `fds` are set.
    virtual std::size_t wake_descriptors(int (&fds)[kMostDescriptors]) = 0;
    // After one of them woke the wait: whether a Break has come. Takes what
    // woke it, so that the next wait sleeps again.
    virtual bool break_came() = 0;
};

// Thrown out of a printer write when a Break came while the device kept
// the character waiting; the Break stops the program as it does elsewhere.
struct PrinterWaitBroken {};

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;
    virtual void write(unsigned char c) = 0;
    // The characters in turn, each taken as write takes it. `taken` counts
    // those taken when a fault is thrown, so that the owner knows where the
    // fault stopped the text. A device may take a run without a call per
    // character; the characters still reach it one by one.
    virtual void write_run(std::string_view chars, std::size_t& taken) {
        for (taken = 0; taken < chars.size(); ++taken) write(static_cast<unsigned char>(chars[taken]));
    }
    // What the device's waits watch from now on (none: nullptr).
    void watch_while_waiting(PrinterWaitWatch* watch) { watch_ = watch; }

protected:
    PrinterWaitWatch* wait_watch() const { return watch_; }

private:
    PrinterWaitWatch* watch_ = nullptr;
};

}  // namespace orbworks
