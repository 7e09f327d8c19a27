#include "printer/printer.hpp"

namespace orbworks {

void PrinterChannel::send(unsigned char c) {
    if (!device_) device_ = opener_();
    device_->write(c);
}

void PrinterChannel::count(unsigned char c) {
    if (c == '\r') {
        position_ = 0;
    } else if (c == '\b') {
        if (position_ > 0) --position_;
    } else if (c >= 32) {
        if (++position_ == kWidth) end_line();
    }
}

void PrinterChannel::put(unsigned char c) {
    send(c);
    count(c);
}

void PrinterChannel::put_text(std::string_view text) {
    if (text.empty()) return;
    // Opened where the first character would open it; then each character
    // goes straight to the device, one write each, as put sends it.
    if (!device_) device_ = opener_();
    PrinterDevice& device = *device_;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        device.write(c);
        count(c);
    }
}

void PrinterChannel::end_line() {
    send('\r');
    send('\n');
    position_ = 0;
}

}  // namespace orbworks
