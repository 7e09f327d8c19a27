// orbworks: mean-anomaly event times of OSCAR 13, on an 80x25 console.
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <system_error>
#include <unistd.h>

#include "console/console.hpp"
#include "host/output_write.hpp"
#include "host/program_signals.hpp"
#include "host/standard_descriptors.hpp"
#include "host/stream_host.hpp"
#include "host/terminal_capability.hpp"
#include "host/terminal_host.hpp"
#include "printer/printer_report.hpp"
#include "program/program.hpp"
#include "shell/command_line.hpp"
#include "settings/settings.hpp"

namespace {

// A terminal when standard input and output are both terminals that can
// place the cursor, else a stream.
std::unique_ptr<orbworks::ConsoleHost> make_host() {
    const bool terminal = ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
    if (terminal && orbworks::terminal_places_cursor(STDOUT_FILENO)) {
        try {
            return std::make_unique<orbworks::TerminalHost>(STDIN_FILENO, STDOUT_FILENO);
        } catch (const std::system_error&) {
            // Not a terminal after all: fall back to the plain stream.
        }
    }
    return std::make_unique<orbworks::StreamHost>(STDIN_FILENO, STDOUT_FILENO, terminal);
}

}  // namespace

int main(int argc, char** argv) {
    orbworks::open_missing_standard_descriptors();
    if (auto status = orbworks::handle_command_line(argc, argv)) return *status;
    // A bad setting is refused before the terminal is touched.
    if (auto read = orbworks::read_settings(); auto* refusal = std::get_if<std::string>(&read)) {
        std::fprintf(stderr, "%s\n", refusal->c_str());
        return orbworks::kExitUsage;
    }
    orbworks::install_program_signals();
    orbworks::ProgramEnd end{orbworks::kExitFault, {}};
    try {
        std::unique_ptr<orbworks::ConsoleHost> host = make_host();
        orbworks::Console console(*host);
        end = orbworks::run_program(console);
    } catch (const std::exception& e) {
        // The host is gone, and with it the terminal's raw mode.
        end = {orbworks::kExitFault, std::string("orbworks: ") + e.what()};
    } catch (...) {
        end = {orbworks::kExitFault, "orbworks: stopped by an unexpected error"};
    }
    if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
    // The terminal is back as it was: now what the printing command said.
    const orbworks::PrinterReport printer = orbworks::take_printer_report();
    std::fwrite(printer.errors.data(), 1, printer.errors.size(), stderr);
    for (const std::string& problem : printer.problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!printer.problems.empty() && end.status == orbworks::kExitNormal) end.status = orbworks::kExitFault;
    if (end.status == orbworks::kExitClosedPipe) {
        // As a filter ends when its reader has gone: by SIGPIPE itself.
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
    }
    return end.status;
}
