// What a printing command leaves to be told after the program: its error
// messages, kept aside while the program runs so that they never write over
// the screen, and its failure (a non-zero status or a signal). The program
// writes both on standard error once the terminal is back as it was.
#pragma once

#include <string>

namespace orbworks {

struct PrinterCommandReport {
    std::string errors;   // what the command wrote on its standard error
    std::string failure;  // "orbworks: printer command failed: ...", or empty
};

// Recorded by the pipe printer when its command has ended or been left.
void record_printer_command_report(PrinterCommandReport report);

// The report of this run, taken once (empty when no command ran).
PrinterCommandReport take_printer_command_report();

// The failure text for a command's wait status, or empty for status 0.
std::string printer_command_failure(const std::string& command, int wait_status);

}  // namespace orbworks
