#include "printer/printer.hpp"

namespace orbworks {

void PrinterChannel::send(unsigned char c) {
    if (!device_) device_ = opener_();
    device_->write(c);
}

void PrinterChannel::put(unsigned char c) {
    send(c);
    if (c == '\r') {
        position_ = 0;
    } else if (c == '\b') {
        if (position_ > 0) --position_;
    } else if (c >= 32) {
        if (++position_ == kWidth) end_line();
    }
}

void PrinterChannel::put_text(std::string_view text) {
    for (char c : text) put(static_cast<unsigned char>(c));
}

void PrinterChannel::end_line() {
    send('\r');
    send('\n');
    position_ = 0;
}

}  // namespace orbworks
