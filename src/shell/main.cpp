// orbworks: mean-anomaly event times of OSCAR 13, on an 80x25 console.
#include <cstdio>
#include <exception>
#include <memory>
#include <system_error>
#include <unistd.h>

#include "console/console.hpp"
#include "host/program_signals.hpp"
#include "host/stream_host.hpp"
#include "host/terminal_host.hpp"
#include "shell/command_line.hpp"
#include "menu/menu.hpp"

namespace {

// A terminal when standard input and output are both terminals, else a stream.
std::unique_ptr<orbworks::ConsoleHost> make_host() {
    if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
        try {
            return std::make_unique<orbworks::TerminalHost>(STDIN_FILENO, STDOUT_FILENO);
        } catch (const std::system_error&) {
            // Not a terminal after all: fall back to the plain stream.
        }
    }
    return std::make_unique<orbworks::StreamHost>(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace

int main(int argc, char** argv) {
    if (auto status = orbworks::handle_command_line(argc, argv)) return *status;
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
    return end.status;
}
