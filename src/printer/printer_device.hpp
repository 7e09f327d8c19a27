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
};

}  // namespace orbworks
