/*
 * Keeps one report for the whole process, to which the printers add error text and problem lines
 * until the program takes it, and puts a command's wait status into words.
 */
#include "printer/printer_report.hpp"

#include <sys/wait.h>

#include <cstring>
#include <utility>

namespace orbworks {
namespace {

PrinterReport& recorded() {
    static PrinterReport report;
    return report;
}

}  // namespace

void record_printer_errors(std::string errors) { recorded().errors += errors; }

void record_printer_problem(std::string line) { recorded().problems.push_back(std::move(line)); }

// Leaves an empty report behind, so a second call repeats nothing.
PrinterReport take_printer_report() { return std::exchange(recorded(), {}); }

std::string printer_command_end(int wait_status) {
    if (WIFEXITED(wait_status) && WEXITSTATUS(wait_status) != 0) {
        return "exit status " + std::to_string(WEXITSTATUS(wait_status));
    }
    if (WIFSIGNALED(wait_status)) {
        const int sig = WTERMSIG(wait_status);
        const char* name = strsignal(sig);
        return "killed by signal " + std::to_string(sig) + (name ? std::string(" (") + name + ")" : std::string());
    }
    // Exit status 0 ends here; PipePrinter's finish records no failure for empty text.
    return {};
}

}  // namespace orbworks
