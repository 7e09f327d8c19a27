// Batch use: one tool's result from the command line, without the menu.
// `orbworks forecst 0 3000` prints the result lines of menu F for MA 0 on
// NASA orbit 3000 and exits. The entries are read by the prompts' own rules,
// the results come from the same pieces as the screens.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orbworks {

inline constexpr int kBatchExitFault = 1;  // an arithmetic fault: nothing on standard output
inline constexpr int kBatchExitUsage = 2;  // a bad command line or a refused entry

// The batch commands, named after the menu items.
struct BatchCommandInfo {
    std::string_view name;      // "forecst"
    std::string_view synopsis;  // its entries: "MA ORBIT"
    std::string_view summary;   // its menu item and what it shows: "F: ..."

};
std::span<const BatchCommandInfo> batch_commands();
bool is_batch_command(std::string_view name);

// Serves a command line whose first argument (after the program name) is a
// batch command: the exit status. Nothing when the first argument is not one,
// so that the rest of the command line is handled as before.
// Whether standard output could be written is the caller's to check.
std::optional<int> run_batch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// Runs the batch command `name` (one of batch_commands()) on the arguments
// that follow it.
int run_batch_command(std::string_view name, std::span<const std::string_view> rest, std::ostream& out,
                      std::ostream& err);

// The part of the usage text (orbworks --help) that describes the batch
// commands.
std::string batch_usage_text();

}  // namespace orbworks
