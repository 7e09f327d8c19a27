// LPT1 on this system: the place the ORBWORKS_PRINTER setting names, or the
// file LPT1.PRN in the current folder.
#pragma once

#include <memory>
#include <string>

#include "console/printer_device.hpp"

namespace orbworks {

std::unique_ptr<PrinterDevice> open_configured_printer();
std::unique_ptr<PrinterDevice> open_printer_at(const std::string& where);

}  // namespace orbworks
