// orbworks: mean-anomaly event times of OSCAR 13, on an 80x25 console.
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "console/console.hpp"
#include "console/stream_host.hpp"
#include "shell/command_line.hpp"
#include "shell/menu.hpp"

namespace {

extern "C" void on_break_signal(int) { orbworks::g_break_signal = 1; }

void install_signal_handlers() {
    struct sigaction sa {};
    sa.sa_handler = on_break_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no restart: a wait in the kernel returns to see the break
    sigaction(SIGINT, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a printer pipe that has gone is a printer fault
}

}  // namespace

int main(int argc, char** argv) {
    if (auto status = orbworks::handle_command_line(argc, argv)) return *status;
    install_signal_handlers();
    orbworks::StreamHost host(STDIN_FILENO, STDOUT_FILENO);
    orbworks::Console console(host);
    orbworks::ProgramEnd end = orbworks::run_program(console);
    if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
    return end.status;
}
