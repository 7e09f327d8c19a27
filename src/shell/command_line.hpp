// The command line. Without arguments the interactive program runs; the
// options and the batch commands are served here before it.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orbworks {

// Serves the command line: nothing when the interactive program is to run,
// otherwise the exit status after the command has been served. Its answer
// goes to standard output; one that cannot be written is named on standard
// error with its reason, and the status is 1.
std::optional<int> handle_command_line(int argc, char** argv);

// The same over the arguments after the program name; an `out` that fails
// gives status 1, and naming the reason is the caller's.
std::optional<int> handle_command_line(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// The text that --help writes.
std::string usage_text();

}  // namespace orbworks
