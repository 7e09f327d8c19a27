/*
 * Runs the command line handler in process, with string streams in place of standard output and
 * standard error, and compares the status and both texts exactly. A status without a value means
 * nothing was served and the interactive program is to run; a number is the exit status. The help
 * is also checked against the tool list and the batch command names, so an entry added to either
 * without its help line fails here.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "batch/batch.hpp"
#include "console/program_end.hpp"
#include "shell/command_line.hpp"
#include "program/tool_list.hpp"

namespace orbworks {
namespace {

struct Served {
    std::optional<int> status;
    std::string out, err;
};

// Fresh streams for each call, so nothing written by one command line shows up in the result of
// another.
Served serve(std::vector<std::string_view> args) {
    std::ostringstream out, err;
    Served s;
    s.status = handle_command_line(args, out, err);
    s.out = out.str();
    s.err = err.str();
    return s;
}

TEST(CommandLine, NoArgumentsRunsTheInteractiveProgram) {
    Served s = serve({});
    EXPECT_FALSE(s.status.has_value());
    EXPECT_EQ(s.out, "");
    EXPECT_EQ(s.err, "");
}

TEST(CommandLine, VersionIsOneLineOnStandardOutput) {
    Served s = serve({"--version"});
    // The status is an optional: the comparison with 0 also fails when it is empty, so falling
    // through to the interactive program cannot pass for success.
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.out, std::string("orbworks ") + ORBWORKS_VERSION + "\n");
    EXPECT_EQ(s.err, "");
}

TEST(CommandLine, HelpNamesThePrinterSettingTheKeysAndTheExitStatuses) {
    Served s = serve({"--help"});
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.err, "");
    EXPECT_EQ(s.out, usage_text());
    EXPECT_TRUE(s.out.starts_with("Usage: orbworks\n       orbworks --help\n       orbworks --version\n"));
    // The doubled backslashes look for a backslash and an n as printed text, because the help
    // shows a printf command to be typed in a shell.
    for (std::string_view needed : {"ORBWORKS_PRINTER", "LPT1.PRN", "Ctrl+C", "*Break*", "Esc (Ctrl+U)",
                                    "  0    after Q", "  1    after a fault report", "  2    a bad command line",
                                    "  130  after a break", "printf 'F\\n0\\n3000\\nM\\nQ\\n' | orbworks"}) {
        EXPECT_NE(s.out.find(needed), std::string::npos) << needed;
    }
    std::istringstream lines(s.out);
    // At most 79 bytes a line, so that the help does not wrap on a terminal of 80 columns.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST(CommandLine, ShortHelpIsHelp) {
    EXPECT_EQ(serve({"-h"}).out, usage_text());
    EXPECT_EQ(serve({"-h"}).status, 0);
}

// The help's menu is the tool list's, every tool's first menu line.
TEST(CommandLine, HelpListsEveryToolOfTheList) {
    const std::string help = usage_text();
    for (const orbworks::Tool* tool : tool_list()) {
        // The newlines on both sides make this a match of the whole menu line, not of a part of a
        // longer one.
        EXPECT_NE(help.find("\n  " + std::string(tool->menu.front()) + "\n"), std::string::npos) << tool->letter;
    }
    EXPECT_NE(help.find("       orbworks COMMAND --help\n"), std::string::npos);
}

TEST(CommandLine, ServesTheBatchCommandsAndListsThemInTheHelp) {
    // The 40 seconds depend on rounding each step to single precision. Orbit 3000 less 2 is 2998,
    // which gives event day 1229.910889; its fraction makes 21.861 hours, then 51.680 minutes,
    // then 40.78 seconds, cut to 40. Without the rounding the result would be 38.
    Served s = serve({"forecst", "0", "3000"});
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.out,
              "ORBIT #:  3000              MA:  0 \n"
              "DAY #:  1229   21 HOURS      51 MINUTES        40 SECONDS \n");
    EXPECT_EQ(s.err, "");
    // After a command name a leading minus belongs to a number; as the first argument the same
    // "-0.25" is refused as an unknown option.
    EXPECT_EQ(serve({"unfold", "-0.25"}).status, 0);
    EXPECT_EQ(serve({"forecst", "0"}).status, kExitUsage);
    // Status 1 and not kExitUsage: the help gives 1 to a fault report and 2 to a bad command line.
    EXPECT_EQ(serve({"phunit", "0", "1"}).status, 1);
    const std::string help = usage_text();
    EXPECT_NE(help.find("       orbworks COMMAND [--json] [--count N] [--] ENTRY...\n"), std::string::npos);
    EXPECT_NE(help.find(batch_usage_text()), std::string::npos);
    for (std::string_view name : batch_command_names()) {
        // The blank after the name keeps a command from being found as the start of a longer name.
        EXPECT_NE(help.find("\n  " + std::string(name) + " "), std::string::npos) << name;
    }
}

TEST(CommandLine, AnythingElseIsRefusedWithOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string_view> args;
        std::string message;
    };
    // Command names are case-sensitive: "forecst" is served, "FORECST" refused. An option that
    // takes no arguments names the extra one, even when that is itself a known option such as
    // --help.
    const Case cases[] = {
        {{"-h", "x"}, "orbworks: -h takes no arguments, not 'x' (orbworks --help shows the usage)\n"},
        {{"--help=1"}, "orbworks: unknown option '--help=1' (orbworks --help shows the usage)\n"},
        {{"--verbose"}, "orbworks: unknown option '--verbose' (orbworks --help shows the usage)\n"},
        {{"-0.25"}, "orbworks: unknown option '-0.25' (orbworks --help shows the usage)\n"},
        {{"F"}, "orbworks: unknown command 'F' (orbworks --help shows the usage)\n"},
        {{"FORECST", "0", "3000"}, "orbworks: unknown command 'FORECST' (orbworks --help shows the usage)\n"},
        {{""}, "orbworks: unknown command '' (orbworks --help shows the usage)\n"},
        {{"--help", "x"}, "orbworks: --help takes no arguments, not 'x' (orbworks --help shows the usage)\n"},
        {{"--version", "--help"},
         "orbworks: --version takes no arguments, not '--help' (orbworks --help shows the usage)\n"},
    };
    for (const Case& c : cases) {
        Served s = serve(c.args);
        EXPECT_EQ(s.status, kExitUsage) << c.message;
        EXPECT_EQ(s.out, "");
        EXPECT_EQ(s.err, c.message);
    }
}

}  // namespace
}  // namespace orbworks
