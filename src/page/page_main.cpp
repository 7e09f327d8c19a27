// orbworks in a web page: the program runs on the page's host; when it ends,
// the last screen stays until the page's restart control runs it again with
// fresh values.
#include <exception>
#include <string>

#include "console/console.hpp"
#include "program/program.hpp"
#include "page/page_host.hpp"

int main() {
    orbworks::PageHost host;
    for (;;) {
        orbworks::ProgramEnd end{orbworks::kExitFault, {}};
        try {
            orbworks::Console console(host);
            end = orbworks::run_program(console);
        } catch (const std::exception& e) {
            end = {orbworks::kExitFault, std::string("orbworks: ") + e.what()};
        } catch (...) {
            end = {orbworks::kExitFault, "orbworks: stopped by an unexpected error"};
        }
        host.show_end(end.status, end.message);
        host.wait_for_restart();
    }
}
