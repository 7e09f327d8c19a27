#include "batch/batch.hpp"

#include <charconv>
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

constexpr int kMaxCount = 10000;
constexpr std::size_t kMaxEntryLength = 255;  // what a prompt takes

// A bad command line names the command first.
std::string about(std::string_view command, std::string_view what) {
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
    bool json = false;
    int count = 1;
    std::vector<std::string_view> entries;
    int refused = 0;  // the exit status of a bad command line, 0 when it is good
};

// Options anywhere before "--": --json, and --count N for the tools with
// blocks or steps. Everything else is an entry, also when it starts with a
// single "-" (a negative number); "--" ends the options.
Request parse(const Tool& tool, Args rest, std::ostream& err) {
    Request request;
    auto fail = [&](std::string_view what) {
        request.refused = refuse(err, about(tool.command, what));
        return request;
    };
    bool options = true, count_given = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string_view arg = rest[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--json") {
            if (request.json) return fail("--json is given twice");
            request.json = true;
        } else if (options && arg == "--count") {
            if (!tool.counted) return fail("takes no --count");
            if (count_given) return fail("--count is given twice");
            if (i + 1 == rest.size()) return fail("--count needs a number");
            const std::string_view n = rest[++i];
            int count = 0;
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), count);
            if (ec != std::errc() || end != n.data() + n.size() || count < 1 || count > kMaxCount) {
                return fail("--count takes a whole number from 1 to " + std::to_string(kMaxCount) + ", not '" +
                            std::string(n) + "'");
            }
            request.count = count;
            count_given = true;
        } else if (options && arg.starts_with("--")) {
            return fail("unknown option '" + std::string(arg) + "'");
        } else {
            request.entries.push_back(arg);
        }
    }
    if (request.entries.size() != tool.entries.size()) {
        return fail("takes " + std::to_string(tool.entries.size()) + (tool.entries.size() == 1 ? " entry" : " entries") +
                    " (" + entry_names(tool) + "), not " + std::to_string(request.entries.size()));
    }
    return request;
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
    if (!tool) return refuse(err, about(name, "not a batch command"));
    const Request request = parse(*tool, rest, err);
    if (request.refused) return request.refused;

    // Each entry read as its prompt reads it; a refusal names the entry and
    // the prompt's word for it.
    std::vector<double> values;
    for (std::size_t i = 0; i < tool->entries.size(); ++i) {
        const ToolEntry& entry = tool->entries[i];
        const std::string_view text = request.entries[i];
        if (text.size() > kMaxEntryLength) {
            return refuse(err, about(tool->command, std::string(entry.label) + ": longer than 255 characters"));
        }
        const NumberReading reading = read_number_entry(text, entry.precision);
        if (!reading.accepted) {
            err << "orbworks: " << tool->command << ": " << entry.label << ": "
                << (reading.message ? reading.message : "Redo from start") << "\n";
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
    ResultSheet sheet(tool->channel, request.json ? ResultSheet::Form::Json : ResultSheet::Form::Lines, out);
    tool->results(entries, request.count, sheet);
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
