// What the printer leaves to be told after the program: a printing command's
// error messages, kept aside while the program runs so that they never write
// over the screen, and the problems that no fatal report shows (a command
// that failed, did not end, or did not read the whole printout; a default
// printer file that was a link). The program writes them on standard error
// once the terminal is back as it was; a problem makes the exit status 1.
#pragma once

#include <string>
#include <vector>

namespace orbworks {

struct PrinterReport {
    std::string errors;                 // what the command wrote on its standard error
    std::vector<std::string> problems;  // "orbworks: printer ...", one a line
};

void record_printer_errors(std::string errors);
void record_printer_problem(std::string line);

// The report of this run, taken once (empty when nothing was recorded).
PrinterReport take_printer_report();

// How a command ended, from its wait status ("exit status 1", "killed by
// signal 9 (Killed)"), or empty for status 0.
std::string printer_command_end(int wait_status);

}  // namespace orbworks
