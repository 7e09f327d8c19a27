#include "printer/printer_open.hpp"

#include <string_view>

#include "printer/printer_descriptor.hpp"

namespace orbworks {
namespace {

Settings checked_settings() {
    auto read = read_settings();
    if (const Settings* s = std::get_if<Settings>(&read)) return *s;
    throw PrinterFault{kDeviceUnavailable};
}

}  // namespace

std::string configured_printer_place() { return checked_settings().printer_place; }

std::chrono::milliseconds configured_printer_timeout() { return checked_settings().printer_timeout; }

std::unique_ptr<PrinterDevice> open_printer_at(const std::string& where, std::chrono::milliseconds timeout) {
    if (std::string_view(where).starts_with('|')) return open_pipe_printer(where.substr(1), timeout);
    return open_file_printer(where, timeout);
}

std::unique_ptr<PrinterDevice> open_configured_printer() {
    const Settings s = checked_settings();
    // The default file is never followed through a link: a link planted in
    // a shared folder would otherwise take the printout wherever it points.
    if (s.printer_place_is_default) return open_file_printer(s.printer_place, s.printer_timeout, NameLink::Refused);
    return open_printer_at(s.printer_place, s.printer_timeout);
}

}  // namespace orbworks
