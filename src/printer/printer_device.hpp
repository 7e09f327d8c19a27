// Where printer characters go (LPT1). A device takes one character at a time
// and reports a failure by throwing PrinterFault with the fault's message.
#pragma once

#include <memory>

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
};

}  // namespace orbworks
