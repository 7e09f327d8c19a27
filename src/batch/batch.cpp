#include "batch/batch.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "arithmetic/extended.hpp"
#include "console/program_end.hpp"
#include "numbers/entry_reading.hpp"
#include "program/tool_list.hpp"

namespace orbworks {
namespace {

using Args = std::span<const std::string_view>;

// The longest series: each block or step is two orbits on, and this many
// steps of two span 2^24 = 16777216 orbits, the range in which a single
// holds every whole number, so a single-precision orbit number still tells
// each block's orbit from the next (see the manual's --count).
constexpr int kMaxCount = 1 << 23;
constexpr std::size_t kMaxEntryLength = 255;  // what a prompt takes

// A refusal's message with the command's name in front, as every message of
// a bad command line or entry starts: "forecst: takes no --count".
std::string with_command(std::string_view command, std::string_view what) {
    return std::string(command) + ": " + std::string(what);
}

std::string entry_names(const Tool& tool) {
    std::string names;
    for (const ToolEntry& entry : tool.entries) {
        if (!names.empty()) names += ", ";
        names += entry.label;
    }
    return names;
}

struct Request {
    bool help = false;
    bool json = false;
    int count = 1;
    std::vector<std::string_view> entries;
    int refused = 0;  // the exit status of a bad command line, 0 when it is good
};

bool is_help(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// Options anywhere before "--": --json, --count N (or --count=N) for the
// tools with blocks or steps, and --help or -h, which shows the command's
// own usage whatever else is given. Everything else is an entry, also when
// it starts with a single "-" (a negative number); "--" ends the options.
Request parse(const Tool& tool, Args rest, std::ostream& err) {
    Request request;
    for (std::string_view arg : rest) {
        if (arg == "--") break;
        if (is_help(arg)) {
            request.help = true;
            return request;
        }
    }
    auto fail = [&](std::string_view what) {
        request.refused = refuse(err, with_command(tool.command, what));
        return request;
    };
    bool options = true, count_given = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        std::string_view arg = rest[i];
        // --option=value is --option value.
        std::string_view value;
        bool has_value = false;
        if (const std::size_t equals = arg.find('='); options && arg.starts_with("--") && equals != arg.npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
            has_value = true;
        }
        if (options && arg == "--" && !has_value) {
            options = false;
        } else if (options && arg == "--json") {
            if (has_value) return fail("--json takes no value");
            if (request.json) return fail("--json is given twice");
            request.json = true;
        } else if (options && arg == "--count") {
            if (!tool.counted) return fail("takes no --count");
            if (count_given) return fail("--count is given twice");
            if (!has_value && i + 1 == rest.size()) return fail("--count needs a number");
            const std::string_view n = has_value ? value : rest[++i];
            int count = 0;
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), count);
            if (ec != std::errc() || end != n.data() + n.size() || count < 1 || count > kMaxCount) {
                return fail("--count takes a whole number from 1 to " + std::to_string(kMaxCount) + ", not '" +
                            std::string(n) + "'");
            }
            request.count = count;
            count_given = true;
        } else if (options && arg.starts_with("--")) {
            return fail("unknown option '" + std::string(rest[i]) + "'");
        } else {
            request.entries.push_back(arg);
        }
    }
    if (request.entries.size() != tool.entries.size()) {
        return fail("takes " + std::to_string(tool.entries.size()) +
                    (tool.entries.size() == 1 ? " entry" : " entries") + " (" + entry_names(tool) + "), not " +
                    std::to_string(request.entries.size()));
    }
    return request;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_exponent_letter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Forms that a prompt takes but a command line refuses, being nearly always
// a mistake there: nothing (an unset variable, a lost argument) or a sign
// or a point alone, which a prompt reads as 0; a blank inside the number
// (two numbers in one argument), which a prompt drops; an exponent letter
// without digits, which a prompt reads as exponent 0. Blanks around the
// entry are kept out of the way, as at a prompt. Only entries the prompt
// accepts come here, so the text is a number in one of the prompt's forms.
std::optional<std::string> command_line_refusal(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return "an empty entry";
    // Built in place: GCC 12 at -O3 warns wrongly of an overlap inside
    // operator+ (GCC bug 105651).
    std::string quoted = "'";
    quoted.append(text).append("'");
    for (char c : text) {
        if (is_blank(c)) return quoted + " has a blank inside the number";
    }
    std::size_t i = 0;
    if (text[0] == '&') {
        i = text.size() > 1 && is_letter(text[1]) ? 2 : 1;  // &H, &O or a lone &
        if (i == text.size()) return quoted + " has no digits";
        return std::nullopt;
    }
    if (text[i] == '+' || text[i] == '-') ++i;
    bool digits = false;
    for (; i < text.size() && (is_digit(text[i]) || text[i] == '.'); ++i) digits |= is_digit(text[i]);
    if (!digits) return quoted + " has no digits";
    if (i < text.size() && is_exponent_letter(text[i])) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == text.size() || !is_digit(text[i])) return quoted + " has an exponent without digits";
    }
    return std::nullopt;
}

// What `COMMAND --help` shows: the usage, the tool's menu line, its entries
// in the order of its prompts, its options and its example with the lines
// that the example gives.
std::string command_usage_text(const Tool& tool) {
    std::ostringstream text;
    text << "Usage: orbworks " << tool.command << " [--json]" << (tool.counted ? " [--count N]" : "") << " [--] "
         << tool.synopsis << "\n\n";
    text << "The result lines of menu " << tool.letter << ": " << tool.summary
         << (tool.summary.ends_with('.') ? "\n" : ".\n");
    text << tool.menu.front() << "\n\nEntries, in the order of the tool's prompts:\n";
    for (std::size_t i = 0; i < tool.entries.size(); ++i) {
        std::string line = "  " + std::string(tool.entries[i].label);
        line.resize(std::max<std::size_t>(line.size() + 2, 18), ' ');
        text << line << "a number, read as a " << (tool.entries[i].precision == Single ? "single" : "double") << "\n";
    }
    text << "  The entries are read as at the prompts (5%, 1E3, 1D3 and &HFF too), but\n"
            "  an empty entry, a sign or a point alone, a blank inside a number and an\n"
            "  exponent letter without digits are refused.\n\nOptions:\n"
            "  --json        one JSON object per result: each value's text and its\n"
            "                exact stored value\n";
    if (tool.counted) {
        text << "  --count N     N " << (tool.channel == Printer ? "blocks" : "steps") << ", 1 to " << kMaxCount
             << " (1 when not given)\n";
    }
    text << "  --            ends the options (an entry may start with a minus sign)\n"
            "  -h, --help    show this text and exit\n\nExample:\n  $ orbworks "
         << tool.command << " " << tool.example << "\n";
    std::vector<std::string_view> args;
    const std::string_view example = tool.example;
    for (std::size_t at = 0; at < example.size();) {
        const std::size_t end = std::min(example.find(' ', at), example.size());
        args.push_back(example.substr(at, end - at));
        at = end + 1;
    }
    std::ostringstream lines, ignored;
    run_batch_command(tool.command, args, lines, ignored);
    std::istringstream result(lines.str());
    for (std::string line; std::getline(result, line);) text << "  " << line << "\n";
    return text.str();
}

}  // namespace

std::vector<std::string_view> batch_command_names() {
    std::vector<std::string_view> names;
    for (const Tool* t : tool_list()) {
        if (!t->command.empty()) names.push_back(t->command);
    }
    return names;
}

bool is_batch_command(std::string_view name) { return tool_for_command(name) != nullptr; }

int run_batch_command(std::string_view name, Args rest, std::ostream& out, std::ostream& err) {
    const Tool* tool = tool_for_command(name);
    if (!tool) return refuse(err, with_command(name, "not a batch command"));
    const Request request = parse(*tool, rest, err);
    if (request.refused) return request.refused;
    if (request.help) {
        out << command_usage_text(*tool);
        return 0;
    }

    // Each entry read as its prompt reads it; a refusal names the entry and
    // the prompt's word for it.
    std::vector<double> values;
    for (std::size_t i = 0; i < tool->entries.size(); ++i) {
        const ToolEntry& entry = tool->entries[i];
        const std::string_view text = request.entries[i];
        if (text.size() > kMaxEntryLength) {
            return refuse(err, with_command(tool->command, std::string(entry.label) + ": longer than 255 characters"));
        }
        const NumberReading reading = read_number_entry(text, entry.precision);
        const std::optional<std::string> refusal =
            !reading.accepted ? (reading.message ? reading.message : "Redo from start") : command_line_refusal(text);
        if (refusal) {
            err << "orbworks: " << tool->command << ": " << entry.label << ": " << *refusal << "\n";
            return kExitUsage;
        }
        values.push_back(reading.value);
    }
    const ToolEntries entries(std::move(values));

    // A fault writes nothing on standard output: the steps run once without
    // a line to find it, then again with their lines, which go out result by
    // result. The arithmetic is the same both times.
    try {
        ResultSheet trial(tool->channel, ResultSheet::Form::Steps, out);
        tool->results(entries, request.count, trial);
    } catch (const ArithmeticFault& fault) {
        err << "orbworks: " << tool->command << ": " << fault.message << "\n";
        return kExitFault;
    }
    // An output that fails stops the series; the caller names the reason.
    const std::ios::iostate exceptions = out.exceptions();
    out.exceptions(std::ios::badbit);
    try {
        ResultSheet sheet(tool->channel, request.json ? ResultSheet::Form::Json : ResultSheet::Form::Lines, out);
        tool->results(entries, request.count, sheet);
    } catch (const std::ios::failure&) {
    }
    out.exceptions(exceptions);
    return 0;
}

std::optional<int> run_batch(Args args, std::ostream& out, std::ostream& err) {
    if (args.empty() || !is_batch_command(args.front())) return std::nullopt;
    return run_batch_command(args.front(), args.subspan(1), out, err);
}

std::string batch_usage_text() {
    std::ostringstream text;
    text << "Batch commands (a tool's result lines without the menu):\n";
    for (const Tool* t : tool_list()) {
        if (t->command.empty()) continue;
        std::string line = "  " + std::string(t->command);
        line.resize(12, ' ');
        line += t->synopsis;
        line.resize(37, ' ');
        text << line << t->letter << ": " << t->summary << "\n";
    }
    // The counted tools: those that print give blocks, the others steps.
    std::string blocks, steps;
    for (const Tool* t : tool_list()) {
        if (!t->counted) continue;
        std::string& letters = t->channel == Printer ? blocks : steps;
        letters += (letters.empty() ? "" : ", ") + std::string(1, t->letter);
    }
    text << R"(  The entries are read as at the tool's prompts (5%, 1E3 and &HFF too); an
  entry may start with a minus sign (orbworks unfold -0.25), and -- ends the
  options. --json writes one JSON object per result, each value as its text
  and its exact stored value; --count N gives N blocks ()"
         << blocks << ") or steps (" << steps << ").\n";
    return text.str();
}

}  // namespace orbworks
