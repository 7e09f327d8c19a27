// Menu items A to D: the result lines of the edge cases, and the section a
// fault report names (their whole screens are cases of tests/tools/).
#include <gtest/gtest.h>

#include <string>

#include "scripted_host.hpp"
#include "program/tool_list.hpp"

namespace orbworks {
namespace {

using testing::lines;
using testing::operator+;
using testing::run_tool_with;
using testing::typed;

// 28 blanks: the result line starts in the third print zone.
const std::string kZone3(28, ' ');

// Each entry typed and ended with Enter, then one key for the key wait.
std::vector<testing::ScriptItem> entries(std::string_view typed_lines) { return typed(typed_lines) + typed("x"); }

// The whole screens of the worked entries are cases of tests/tools/.

struct LinesCase {
    testing::ToolBody tool;
    const char* keys;
    std::vector<std::string> shown;  // whole lines, each somewhere on the screen
};

bool has_line(const std::string& transcript, const std::string& line) {
    return ("\n" + transcript).find("\n" + line + "\n") != std::string::npos;
}

TEST(TimeTools, ResultLinesOfTheEdgeCases) {
    const LinesCase cases[] = {
        {testing::tool_screen('B'),
         "1\n30\n0\n2\n45\n30\n",
         {"-1.258333      GRAND TOTAL HOURS", kZone3 + "-2 HOURS,   44 MINUTES,   29.99954 SECONDS"}},
        {testing::tool_screen('A'),
         "\n\n\n\n\n\n",
         {" 0   DECIMAL HOURS", " 0   SECOND ENTRY ----- DECIMAL HOURS", " 0             GRAND TOTAL HOURS",
          "decimal hours:  0 ", kZone3 + " 0 HOURS,   0 MINUTES,   0 SECONDS"}},
        // Entries are taken as typed.
        {testing::tool_screen('A'),
         "0\n90\n0\n1\n-30\n0\n",
         {" 1.5   DECIMAL HOURS", " .5   SECOND ENTRY ----- DECIMAL HOURS", " 2             GRAND TOTAL HOURS",
          "decimal hours:  0 ", kZone3 + " 2 HOURS,   0 MINUTES,   0 SECONDS"}},
        {testing::tool_screen('B'),
         "2\n45\n30\n2\n45\n30\n",
         {" 0             GRAND TOTAL HOURS", kZone3 + " 0 HOURS,   0 MINUTES,   0 SECONDS"}},
        {testing::tool_screen('C'), "2.5\n", {kZone3 + " 2 HOURS,   30 MINUTES,   0 SECONDS"}},
        {testing::tool_screen('C'), "-1.5\n", {kZone3 + "-2 HOURS,   30 MINUTES,   0 SECONDS"}},
        {testing::tool_screen('C'), "-0.25\n", {kZone3 + "-1 HOURS,   45 MINUTES,   0 SECONDS"}},
        {testing::tool_screen('C'), "-0.00000001\n", {kZone3 + "-1 HOURS,   60 MINUTES,   0 SECONDS"}},
        // -2^-25 exactly: x + 1 still rounds to 1.
        {testing::tool_screen('C'), "-2.98023223876953125E-8\n", {kZone3 + "-1 HOURS,   60 MINUTES,   0 SECONDS"}},
        {testing::tool_screen('C'), "0\n", {kZone3 + " 0 HOURS,   0 MINUTES,   0 SECONDS"}},
        {testing::tool_screen('D'), "2\n0\n0.5\n", {"TOTAL SECONDS:  7200.5 ", " 2.000139   DECIMAL HOURS"}},
        {testing::tool_screen('D'), "0\n90\n0\n", {"TOTAL SECONDS:  5400 ", " 1.5   DECIMAL HOURS"}},
    };
    for (const LinesCase& c : cases) {
        testing::Run run = run_tool_with(c.tool, entries(c.keys));
        for (const std::string& line : c.shown) EXPECT_TRUE(has_line(run.transcript, line)) << c.keys << run.transcript;
    }
}

TEST(TimeTools, WaitForAnyKeyThenReturn) {
    // The tool returns at the key; keys typed after it are left to the menu.
    testing::Run run = testing::run_program_with(typed("c\n2.5\n") + typed("xQ\n"));
    const std::string tail =
        lines({"Press any key to continue."}) + testing::menu_text() + lines({"ENTER SELECTION: Q", ""});
    ASSERT_GE(run.transcript.size(), tail.size());
    EXPECT_EQ(run.transcript.substr(run.transcript.size() - tail.size()), tail);
}

struct FaultCase {
    testing::ToolBody tool;
    std::vector<testing::ScriptItem> script;
    std::string last_lines;  // the end of the transcript
};

TEST(TimeTools, FaultReportNamesTheToolsSection) {
    const auto echo_on = std::vector<testing::ScriptItem>{Watched::PrintEcho};
    const FaultCase cases[] = {
        // hours x 3600 beyond the single range, after the empty line that
        // follows the entry; the report leaves an empty line above itself
        {testing::tool_screen('A'), typed("1E38\n0\n0\n"),
         lines({"ENTER WHOLE SECOND(s):   0", "", "", "Overflow in line 20 of module ORBWORKS at address 0000:0014"})},
        {testing::tool_screen('B'), typed("1\n0\n0\n1E38\n0\n0\n"),
         lines({"ENTER WHOLE SECOND(s):   0", "", "", "Overflow in line 40 of module ORBWORKS at address 0000:0028"})},
        {testing::tool_screen('D'), typed("1E38\n0\n0\n"),
         lines({"ENTER WHOLE SECOND(s):   0", "", "", "Overflow in line 100 of module ORBWORKS at address 0000:0064"})},
        // With printer echo on and no printer, the title line fails: the steps
        // before a tool's first section belong to the section laid out before it.
        {testing::tool_screen('B'), echo_on,
         lines({"", "Device unavailable in line 20 of module ORBWORKS at address 0000:0014"})},
        {testing::tool_screen('C'), echo_on,
         lines({"", "Device unavailable in line 40 of module ORBWORKS at address 0000:0028"})},
    };
    for (const FaultCase& c : cases) {
        testing::Run run =
            run_tool_with(c.tool, c.script, [](testing::ScriptedHost& h) { h.printer_unavailable_ = true; });
        const std::string& t = run.transcript;
        ASSERT_GE(t.size(), c.last_lines.size()) << t;
        EXPECT_EQ(t.substr(t.size() - c.last_lines.size()), c.last_lines) << t;
    }
}

}  // namespace
}  // namespace orbworks
