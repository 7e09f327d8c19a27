// Batch use: one tool's result from the command line, without the menu.
// `orbworks forecst 0 3000` prints the result lines of menu F for MA 0 on
// NASA orbit 3000 and exits. The commands, their entries and their usage
// lines come from the tool list; the entries are read by the prompts' own
// rules, and the results come from the tools' own steps.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbworks {

// The names of the batch commands, in menu order.
std::vector<std::string_view> batch_command_names();
bool is_batch_command(std::string_view name);

// Serves a command line whose first argument (after the program name) is a
// batch command: the exit status. Nothing when the first argument is not one:
// the program's own options and the interactive program are the caller's.
// A failing `out` stops the output; naming its reason is the caller's.
std::optional<int> run_batch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// Runs the batch command `name` (one of batch_command_names()) on the
// arguments that follow it.
int run_batch_command(std::string_view name, std::span<const std::string_view> rest, std::ostream& out,
                      std::ostream& err);

// The part of the usage text (orbworks --help) that describes the batch
// commands.
std::string batch_usage_text();

}  // namespace orbworks
