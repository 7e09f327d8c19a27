// How the program ends: the exit statuses, each under one name, and the
// ProgramEnd that unwinds to the program's runner.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace orbworks {

inline constexpr int kExitNormal = 0;        // after Q, or the input ended at the menu or a key read
inline constexpr int kExitFault = 1;         // a fault report, a lost entry, a batch command's fault
inline constexpr int kExitUsage = 2;         // a bad command line, a batch command's refused entry, a refused setting
inline constexpr int kExitBreak = 130;       // after a break
inline constexpr int kExitClosedPipe = 141;  // the reader of the output has gone (128 + SIGPIPE), as a filter ends

// Thrown to leave the program: unwinds to the program's runner, which
// restores the terminal and exits with `status`.
struct ProgramEnd {
    int status;
    std::string message;  // for standard error, after the terminal is restored
};

// A bad command line: "orbworks: WHAT (orbworks --help shows the usage)" on
// `err`; returns kExitUsage.
int refuse(std::ostream& err, std::string_view what);

}  // namespace orbworks
