// The printer channel: LPT1 opened on first use, a position counter, print
// lines ending in CR LF, and the automatic line end at 80 columns.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "printer/printer_device.hpp"

namespace orbworks {

class PrinterChannel {
public:
    static constexpr int kWidth = 80;
    using Opener = std::function<std::unique_ptr<PrinterDevice>()>;

    explicit PrinterChannel(Opener opener) : opener_(std::move(opener)) {}

    int position() const { return position_; }
    // One character as produced; a printable one at column 80 ends the line.
    void put(unsigned char c);
    // Each character of a text in turn, as put does.
    void put_text(std::string_view text);
    void end_line();
    bool is_open() const { return device_ != nullptr; }
    void close() { device_.reset(); }
    // The device's waits watch nothing from now on.
    void stop_watching() {
        if (device_) device_->watch_while_waiting(nullptr);
    }

private:
    // The device, opened on first use.
    PrinterDevice& device() {
        if (!device_) device_ = opener_();
        return *device_;
    }
    // The position after a character sent: CR, backspace, printable.
    void count(unsigned char c);

    Opener opener_;
    std::unique_ptr<PrinterDevice> device_;
    int position_ = 0;
};

}  // namespace orbworks
