/*
 * Keeps one report for the whole process, which recording adds to and taking empties, and words a
 * command's wait status as failure text.
 */
#include "printer/printer_command_report.hpp"

#include <sys/wait.h>

#include <cstring>
#include <utility>

namespace orbworks {
namespace {

PrinterCommandReport& recorded() {
    static PrinterCommandReport report;
    return report;
}

}  // namespace

void record_printer_command_report(PrinterCommandReport report) {
    PrinterCommandReport& r = recorded();
    // Errors of several commands add up, but the last non-empty failure replaces the earlier one.
    r.errors += report.errors;
    if (!report.failure.empty()) r.failure = std::move(report.failure);
}

PrinterCommandReport take_printer_command_report() { return std::exchange(recorded(), {}); }

std::string printer_command_failure(const std::string& command, int wait_status) {
    std::string how;
    if (WIFEXITED(wait_status) && WEXITSTATUS(wait_status) != 0) {
        how = "exit status " + std::to_string(WEXITSTATUS(wait_status));
    } else if (WIFSIGNALED(wait_status)) {
        const int sig = WTERMSIG(wait_status);
        const char* name = strsignal(sig);
        how = "killed by signal " + std::to_string(sig) + (name ? std::string(" (") + name + ")" : std::string());
    } else {
        // Exit status 0 ends here, and the empty text, when recorded, leaves an earlier failure as
        // it was.
        return {};
    }
    return "orbworks: printer command failed: " + command + ": " + how;
}

}  // namespace orbworks
