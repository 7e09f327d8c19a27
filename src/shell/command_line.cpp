#include "shell/command_line.hpp"

#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>
#include <vector>

#include "batch/batch.hpp"
#include "console/program_end.hpp"

namespace orbworks {
namespace {

using Args = std::span<const std::string_view>;

// One entry of the command table: an option ("--help") or a command word.
// A command gets the arguments that follow its name and returns the exit
// status; the table is the one place where commands are added.
struct Command {
    std::string_view name;
    std::string_view summary;  // one line of the usage
    bool takes_arguments;
    int (*run)(Args rest, std::ostream& out, std::ostream& err);
};

int show_help(Args, std::ostream& out, std::ostream&);
int show_version(Args, std::ostream& out, std::ostream&);

constexpr std::array<Command, 2> kCommands = {{
    {"--help", "show this text and exit", false, show_help},
    {"--version", "show the version and exit", false, show_version},
}};

bool is_option(std::string_view name) { return name.starts_with('-'); }

const Command* find_command(std::string_view name) {
    for (const Command& c : kCommands) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

int show_help(Args, std::ostream& out, std::ostream&) {
    out << usage_text();
    return 0;
}

int show_version(Args, std::ostream& out, std::ostream&) {
    out << "orbworks " << ORBWORKS_VERSION << "\n";
    return 0;
}

constexpr std::string_view kAbout = R"(orbworks works out mean-anomaly (MA) event times of the OSCAR 13 satellite
on an 80x25 text screen: sums, differences and conversions of time periods
(menu A to D), the time of one MA unit (E), MA event predictions with a
printed ticket (F), printed event lists and log sheets (G, H), stepping an
event back by the standard interval (I) and the orbit number of an observed
event (J); K is the information screen. Without arguments it starts at the
menu: type a letter and Enter. Q ends the program.
)";

constexpr std::string_view kDetails = R"(
Printer:
  G and H print, and F prints its ticket on P, on LPT1: the file LPT1.PRN
  in the current folder, or the place that ORBWORKS_PRINTER names: a file,
  a device such as /dev/usb/lp0, or a command after a bar, such as
  ORBWORKS_PRINTER='|lp -o raw'.

Keys:
  At a letter choice (P, R, M and the like) the key alone counts, without
  Enter. While an entry is typed, Enter ends it; Backspace and Del delete,
  Left and Right move, Home and End (Ctrl+K, Ctrl+N) go to its start and
  end, Ctrl+End (Ctrl+E) deletes to its end, Esc (Ctrl+U) erases it and
  Ins (Ctrl+R) switches insert mode. Ctrl+C stops the program with *Break*.
  On a terminal Ctrl+G is Ctrl+Break, Ctrl+^ (Ctrl+6) Pause and Ctrl+L
  Ctrl+PrtSc (printer echo on and off); orbworks(1) lists every key.

Input and output:
  When standard input or output is not a terminal, the keys are the bytes
  of the input (a line end is Enter) and the screen is written to standard
  output as a plain transcript of its lines, so a script can drive it:
    printf 'F\n0\n3000\nM\nQ\n' | orbworks

Exit status:
  0    after Q, or when the input ends at the menu or at a key read
  1    after a fault report, or when the input ends inside an entry;
       after a batch command's fault; a failed printer command; an
       output that cannot be written
  2    a bad command line, a batch command's refused entry, or a
       refused setting
  130  after a break
  141  the reader of the output has gone
)";

// "  --help      show this text and exit"
std::string summary_line(const Command& c) {
    std::string line = "  " + std::string(c.name);
    line.resize(std::max<std::size_t>(line.size() + 2, 14), ' ');
    return line + std::string(c.summary) + "\n";
}

}  // namespace

std::string usage_text() {
    std::ostringstream text;
    text << "Usage: orbworks\n";
    for (const Command& c : kCommands) {
        text << "       orbworks " << c.name << (c.takes_arguments ? " ..." : "") << "\n";
    }
    text << "       orbworks COMMAND [--json] [--count N] [--] ENTRY...\n";
    text << "\n" << kAbout << "\nOptions:\n";
    for (const Command& c : kCommands) {
        if (is_option(c.name)) text << summary_line(c);
    }
    bool any_word = false;
    for (const Command& c : kCommands) {
        if (is_option(c.name)) continue;
        if (!any_word) text << "\nCommands:\n";
        any_word = true;
        text << summary_line(c);
    }
    text << "\n" << batch_usage_text();
    text << kDetails;
    return text.str();
}

std::optional<int> handle_command_line(Args args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return std::nullopt;
    const std::string_view name = args.front();
    // A batch command (forecst, stepback and the like) serves its tool's result.
    std::optional<int> served = run_batch(args, out, err);
    if (!served) {
        const Command* command = find_command(name);
        if (!command) {
            return refuse(err, is_option(name) ? "unknown option '" + std::string(name) + "'"
                                               : "unknown command '" + std::string(name) + "'");
        }
        Args rest = args.subspan(1);
        if (!command->takes_arguments && !rest.empty()) {
            return refuse(err, std::string(name) + " takes no arguments, not '" + std::string(rest.front()) + "'");
        }
        served = command->run(rest, out, err);
    }
    const int status = *served;
    out.flush();
    if (!out) {
        err << "orbworks: cannot write to standard output\n";
        return kExitFault;
    }
    return status;
}

std::optional<int> handle_command_line(int argc, char** argv) {
    std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return handle_command_line(args, std::cout, std::cerr);
}

}  // namespace orbworks
