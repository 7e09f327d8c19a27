// A printer device that keeps the bytes in a string its owner reads: the
// page's printout, and the printer of programs run in process.
#pragma once

#include <string>
#include <string_view>

#include "printer/printer_device.hpp"

namespace orbworks {

class MemoryPrinter : public PrinterDevice {
public:
    explicit MemoryPrinter(std::string& bytes) : bytes_(bytes) {}
    void write(unsigned char c) override { bytes_ += static_cast<char>(c); }
    void write_run(std::string_view chars, std::size_t& taken) override {
        bytes_.append(chars);
        taken = chars.size();
    }

private:
    std::string& bytes_;
};

}  // namespace orbworks
