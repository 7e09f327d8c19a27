#include "printer/printer_open.hpp"

#include <cstdlib>
#include <string_view>

#include "printer/printer_descriptor.hpp"

namespace orbworks {

std::string configured_printer_place() {
    const char* setting = std::getenv("ORBWORKS_PRINTER");
    return setting && *setting ? setting : kDefaultPrinterFile;
}

std::chrono::milliseconds configured_printer_timeout() {
    const char* setting = std::getenv("ORBWORKS_PRINTER_TIMEOUT_MS");
    if (!setting || !*setting) return kDefaultPrinterTimeout;
    char* end = nullptr;
    const long ms = std::strtol(setting, &end, 10);
    if (*end != '\0' || ms <= 0 || ms > 3'600'000) return kDefaultPrinterTimeout;
    return std::chrono::milliseconds(ms);
}

std::unique_ptr<PrinterDevice> open_printer_at(const std::string& where, std::chrono::milliseconds timeout) {
    if (std::string_view(where).starts_with('|')) return open_pipe_printer(where.substr(1), timeout);
    return open_file_printer(where, timeout);
}

std::unique_ptr<PrinterDevice> open_configured_printer() {
    return open_printer_at(configured_printer_place(), configured_printer_timeout());
}

}  // namespace orbworks
