// LPT1 on this system: the place the ORBWORKS_PRINTER setting names, or the
// file LPT1.PRN in the current folder, never a link (settings/settings.hpp
// has the rules).
//
//   ORBWORKS_PRINTER=PATH       a file (appended to, created if missing, but
//                               never in /dev nor through a link to nothing)
//                               or a character device such as /dev/usb/lp0
//   ORBWORKS_PRINTER='|COMMAND' COMMAND, run by /bin/sh -c, reads the bytes
//                               on its standard input, e.g. '|lp -o raw'
//   ORBWORKS_PRINTER_TIMEOUT_MS how long the printer may take to accept one
//                               character (and a command to finish at the
//                               end of the program); 5000 when unset
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "printer/printer_device.hpp"
#include "settings/settings.hpp"

namespace orbworks {

// The place and the timeout as the environment sets them. The program has
// refused a bad setting at start; one met here is "Device unavailable".
std::string configured_printer_place();
std::chrono::milliseconds configured_printer_timeout();

std::unique_ptr<PrinterDevice> open_configured_printer();
// A place as ORBWORKS_PRINTER writes it: a path, or '|' and a command.
std::unique_ptr<PrinterDevice> open_printer_at(const std::string& where,
                                               std::chrono::milliseconds timeout = kDefaultPrinterTimeout);

}  // namespace orbworks
