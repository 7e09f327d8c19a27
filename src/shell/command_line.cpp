/*
 * Answers a command line with arguments and gives the exit status; without arguments it returns
 * nothing. The first argument is offered to the batch commands, then looked up in the option
 * table, and refused if neither knows it. The argc/argv form wraps the other one: it supplies
 * standard output as a stream and turns a write error into the final message and status. The usage
 * text is put together from the same option table and the tool list, so a new entry shows up in
 * it.
 */
#include "shell/command_line.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <iostream>
#include <sstream>
#include <vector>

#include "batch/batch.hpp"
#include "console/program_end.hpp"
#include "host/descriptor_stream.hpp"
#include "host/output_write.hpp"
#include "program/tool_list.hpp"

namespace orbworks {
namespace {

using Args = std::span<const std::string_view>;

// The program's own options. Each gets the arguments that follow it and
// returns the exit status; the batch commands come from the tool list.
struct Option {
    std::string_view name;
    std::string_view alias;    // the short form, where there is one
    std::string_view summary;  // one line of the usage
    // handle_command_line refuses extra arguments before this call, so `rest` arrives empty.
    int (*run)(Args rest, std::ostream& out, std::ostream& err);
};

// Declared ahead of the table, which needs their addresses, while show_help comes back to the
// table through usage_text.
int show_help(Args, std::ostream& out, std::ostream&);
int show_version(Args, std::ostream& out, std::ostream&);

// The order here is the order in the usage text, and the array's size has to grow with a new
// entry.
constexpr std::array<Option, 2> kOptions = {{
    {"--help", "-h", "show this text and exit", show_help},
    {"--version", "", "show the version and exit", show_version},
}};

// Only chooses the wording of a refusal: -x is an unknown option, xyz an unknown command.
bool is_option(std::string_view name) { return name.starts_with('-'); }

const Option* find_option(std::string_view name) {
    for (const Option& o : kOptions) {
        // An empty alias must not match, or an empty first argument would find --version.
        if (o.name == name || (!o.alias.empty() && o.alias == name)) return &o;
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
on an 80x25 text screen. Without arguments it starts at the menu: type a
letter and Enter. Q ends the program. The menu's tools:
)";

// Each tool's first menu line: "A. SUMTIMES-Totals two time periods. ..."
std::string menu_lines() {
    std::string lines;
    // Each tool needs at least one menu line, as front() takes it to be there.
    for (const Tool* t : tool_list()) lines += "  " + std::string(t->menu.front()) + "\n";
    return lines;
}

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
  On a terminal and through a pipe Ctrl+G is Ctrl+Break, Ctrl+^ (Ctrl+6)
  Pause and Ctrl+L Ctrl+PrtSc (printer echo on and off); orbworks(1)
  lists every key.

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

// "  -h, --help    show this text and exit"
std::string summary_line(const Option& o) {
    std::string line = "  " + (o.alias.empty() ? "" : std::string(o.alias) + ", ") + std::string(o.name);
    // Pads to 16 characters so that the summaries line up: "  -h, --help" has 12 and gets 4
    // blanks, "  --version" has 11 and gets 5. A name too long for that still gets 2 blanks and
    // pushes its own summary to the right.
    line.resize(std::max<std::size_t>(line.size() + 2, 16), ' ');
    return line + std::string(o.summary) + "\n";
}

}  // namespace

std::string usage_text() {
    std::ostringstream text;
    text << "Usage: orbworks\n";
    // The synopsis shows the long names; the short forms appear in the option lines below.
    for (const Option& o : kOptions) text << "       orbworks " << o.name << "\n";
    text << "       orbworks COMMAND [--json] [--count N] [--] ENTRY...\n";
    text << "       orbworks COMMAND --help\n";
    text << "\n" << kAbout << menu_lines() << "\nOptions:\n";
    for (const Option& o : kOptions) text << summary_line(o);
    text << "\n" << batch_usage_text();
    text << kDetails;
    return text.str();
}

std::optional<int> handle_command_line(Args args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return std::nullopt;
    const std::string_view name = args.front();
    // A batch command (forecst, stepback and the like) serves its tool's result.
    std::optional<int> served = run_batch(args, out, err);
    // Nothing from run_batch means that the name is not a batch command, so options are tried only
    // then.
    if (!served) {
        const Option* option = find_option(name);
        if (!option) {
            return refuse(err, is_option(name) ? "unknown option '" + std::string(name) + "'"
                                               : "unknown command '" + std::string(name) + "'");
        }
        Args rest = args.subspan(1);
        if (!rest.empty()) {
            return refuse(err, std::string(name) + " takes no arguments, not '" + std::string(rest.front()) + "'");
        }
        served = option->run(rest, out, err);
    }
    // Flushed before the test, since a failed write may show only when buffered bytes go out. The
    // failure then replaces the command's own status, even a 0.
    out.flush();
    if (!out) return kExitFault;  // the caller names the reason
    return served;
}

std::optional<int> handle_command_line(int argc, char** argv) {
    // With an argc of 0 there is no program name to step over, and the range stays empty.
    std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    // Returns before the signal setting below, so a start without arguments leaves SIGXFSZ as it
    // was.
    if (args.empty()) return std::nullopt;
    // A file at the size limit (ulimit -f) is a write error with its reason,
    // as on the screen, not the end by SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);
    DescriptorStream out(STDOUT_FILENO);
    const std::optional<int> status = handle_command_line(args, out, std::cerr);
    // The stream's error number decides here, over the kExitFault that the call above returns for
    // a failed stream. An end with an empty message gives its status alone.
    if (out.error()) {
        const ProgramEnd end = output_failed(out.error());
        if (!end.message.empty()) std::cerr << end.message << "\n";
        return end.status;
    }
    return status;
}

}  // namespace orbworks
