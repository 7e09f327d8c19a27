// The printed event list (G) and the printed event sheet (H), through
// scripted keys: the wrap below one hour, the keys that do nothing, the
// heading printed at once, the orbit kept in double, and printer faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_host.hpp"
#include "tool_cases.hpp"
#include "program/tool_list.hpp"

namespace orbworks {
namespace {

using namespace orbworks::testing;

// Every printer line that holds a result line, in order.
std::vector<std::string> hms_lines(const std::string& printed) {
    std::vector<std::string> found;
    std::size_t start = 0;
    for (std::size_t end; (end = printed.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::string line = printed.substr(start, end - start);
        if (line.find("HOURS,  ") != std::string::npos && line.find("____") == std::string::npos) {
            found.push_back(line.substr(line.find_first_not_of(' ')));
        }
    }
    return found;
}

// ---- G: the event list ---------------------------------------------------

// The whole list of four blocks, its screen and its batch lines are the case
// tests/tools/passlist/blocks.

struct WrapCase {
    const char* entry;
    std::vector<std::string> results;  // block after block
};

TEST(Passlist, WrapsBelowOneHourAndCarriesTheStoredSeconds) {
    const WrapCase cases[] = {
        {"2\n0\n0\n",
         {"24 HOURS,   53 MINUTES,   23.70255 SECONDS", "23 HOURS,   46 MINUTES,   47.40509 SECONDS",
          "22 HOURS,   40 MINUTES,   11.10764 SECONDS"}},
        {"1\n0\n0\n", {"23 HOURS,   53 MINUTES,   23.70255 SECONDS"}},
        {"0\n0\n0\n", {"22 HOURS,   53 MINUTES,   23.70255 SECONDS"}},
        {"1\n6\n36.3\n", {"24 HOURS,   0 MINUTES,   0 SECONDS", "22 HOURS,   53 MINUTES,   23.70255 SECONDS"}},
        {"30\n0\n0\n", {"28 HOURS,   53 MINUTES,   23.70255 SECONDS"}},
    };
    for (const WrapCase& c : cases) {
        std::string keys(c.results.size() - 1, 'R');
        auto run =
            run_tool_with(testing::tool_screen('G'), typed(std::string("20\n") + c.entry + "1000\n" + keys + "m"));
        EXPECT_EQ(hms_lines(run.printed), c.results) << c.entry;
    }
}

TEST(Passlist, OtherKeysDoNothingAndTheMaIsPrintedUnchanged) {
    auto run = run_tool_with(testing::tool_screen('G'),
                             typed("2.5\n14\n30\n0\n1000\nP\nx") + std::vector{ext(59)} + typed("rm"));
    EXPECT_EQ(hms_lines(run.printed).size(), 2u);
    EXPECT_NE(run.printed.find("       MA EVENT:  2.5      ORBIT #: 1004 \r\n"), std::string::npos);
}

// ---- H: the event sheet --------------------------------------------------

// The whole sheet of three blocks, its screen and its batch lines are the
// case tests/tools/logform/blocks; a sheet that wraps below one hour is
// logform/wrap_below_one_hour.

// The sheet's first three printer lines, its heading.
std::string logform_heading() {
    const std::string sheet = tool_case_file("logform", "blocks", "printer");
    std::size_t end = 0;
    for (int i = 0; i < 3; ++i) end = sheet.find("\r\n", end) + 2;
    return sheet.substr(0, end);
}

TEST(Logform, PrintsTheHeadingAsSoonAsTheMaEventIsTyped) {
    auto run = run_tool_with(testing::tool_screen('H'), typed("20\n"));
    EXPECT_EQ(run.printed, logform_heading());
    EXPECT_TRUE(run.printed.starts_with("OSCAR 13 MA EVENT PREDICTIONS by KWTRIX, Vornhaven, QX\r\n"));
}

TEST(Logform, WrapsBelowOneHour) {
    const WrapCase cases[] = {
        {"0\n30\n0\n", {"23 HOURS,   23 MINUTES,   23.70255 SECONDS"}},
        {"1\n50\n0\n", {"24 HOURS,   43 MINUTES,   23.69797 SECONDS", "23 HOURS,   36 MINUTES,   47.40051 SECONDS"}},
    };
    for (const WrapCase& c : cases) {
        std::string keys(c.results.size() - 1, 'r');
        auto run =
            run_tool_with(testing::tool_screen('H'), typed(std::string("20\n") + c.entry + "1000\n" + keys + "M"));
        EXPECT_EQ(hms_lines(run.printed), c.results) << c.entry;
    }
}

TEST(Logform, KeepsAFractionalOrbitNumberInDouble) {
    auto run = run_tool_with(testing::tool_screen('H'), typed("20\n14\n30\n0\n1234.5\nRRQnM"));
    for (const char* line : {"INITIAL ENTRY:   14 HOURS 30 MINUTES 0 SECONDS  ORBIT #:  1234.5 \r\n",
                             "MA EVENT #:  20 ORBIT #: 1236.5  PREDICTED EVENT TIME:\r\n",
                             "MA EVENT #:  20 ORBIT #: 1238.5  PREDICTED EVENT TIME:\r\n",
                             "MA EVENT #:  20 ORBIT #: 1240.5  PREDICTED EVENT TIME:\r\n"}) {
        EXPECT_NE(run.printed.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(hms_lines(run.printed).size(), 3u);
}

// ---- printer faults --------------------------------------------------------

struct FaultCase {
    ToolBody tool;
    int fails_after;  // printer bytes accepted: the heading, or into the first block
    const char* report;
};

TEST(PrintedTools, APrinterFaultStopsWithItsSectionAndKeepsThePrintedBytes) {
    const FaultCase cases[] = {
        {testing::tool_screen('G'), 10, "Device fault in line 70 of module ORBWORKS"},
        {testing::tool_screen('G'), 320, "Device fault in line 300 of module ORBWORKS"},
        {testing::tool_screen('H'), 10, "Device fault in line 300 of module ORBWORKS"},
        {testing::tool_screen('H'), 260, "Device fault in line 400 of module ORBWORKS"},
    };
    for (const FaultCase& c : cases) {
        auto whole = run_tool_with(c.tool, typed("20\n14\n30\n0\n1000\nRM"));
        auto run = run_tool_with(c.tool, typed("20\n14\n30\n0\n1000\nRM"),
                                 [&](ScriptedHost& host) { host.printer_fails_after_ = c.fails_after; });
        EXPECT_EQ(run.printed, whole.printed.substr(0, c.fails_after)) << c.report;
        EXPECT_NE(run.transcript.find(c.report), std::string::npos) << run.transcript;
    }
}

TEST(PrintedTools, AMissingPrinterStopsAtTheFirstPrinterLine) {
    auto g = run_tool_with(testing::tool_screen('G'), typed("20\n"),
                           [](ScriptedHost& host) { host.printer_unavailable_ = true; });
    EXPECT_NE(g.transcript.find("Device unavailable in line 70 of module"), std::string::npos) << g.transcript;
    auto h = run_tool_with(testing::tool_screen('H'), typed("20\n"),
                           [](ScriptedHost& host) { host.printer_unavailable_ = true; });
    EXPECT_NE(h.transcript.find("Device unavailable in line 300 of module"), std::string::npos) << h.transcript;
    EXPECT_EQ(h.printed, "");
}

}  // namespace
}  // namespace orbworks
