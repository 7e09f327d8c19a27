// The printed event list (G), the printed event sheet (H) and the
// information screen (K), through scripted keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_host.hpp"
#include "program/tool_list.hpp"

namespace orbworks {
namespace {

using namespace orbworks::testing;

// Used by both tools' expected texts below. It must stay above kPasslistHeading, because objects
// at namespace scope in one file are initialised in the order of their definitions.
const std::string k28(28, ' ');

// Every printer line that holds a result line, in order.
std::vector<std::string> hms_lines(const std::string& printed) {
    std::vector<std::string> found;
    std::size_t start = 0;
    // The search resumes two characters past the find, behind the CR LF. Text after the last CR LF
    // is not looked at, so a line cut short by a fault would not count.
    for (std::size_t end; (end = printed.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::string line = printed.substr(start, end - start);
        // The comma keeps out the INITIAL ENTRY line, which has "14 HOURS 30" without one. The
        // underscores keep out the event sheet's blank ACTUAL EVENT TIME line, which would
        // otherwise match in every block.
        if (line.find("HOURS,  ") != std::string::npos && line.find("____") == std::string::npos) {
            // The event list indents its results by 15 blanks and the event sheet by 29. With the
            // indent cut, the same expected strings serve both tools.
            found.push_back(line.substr(line.find_first_not_of(' ')));
        }
    }
    return found;
}

// ---- G: the event list ---------------------------------------------------

std::string passlist_block(std::string_view orbit, std::string_view hms) {
    // The MA event is fixed at 20, so a test that types another value cannot compare against this
    // block.
    return printer_lines({
        "",
        "",
        std::string("       MA EVENT:  20      ORBIT #: ") + std::string(orbit) + " ",
        "",
        " EVENT TIME:",
        std::string(15, ' ') + std::string(hms),
        "",
        "",
        "Interval is MINUS 1 hour,6 minutes, 36.3 seconds.",
        std::string(47, '*'),
        "",
    });
}

const std::string kPasslistHeading = printer_lines({
    "",
    k28 + "PASSLIST.BAS / PASSLIST.EXE",
    "",
    "Entry is made in hours, minutes and seconds on separate lines. KWTRIX",
    "",
    "SUBTRACTS STANDARD INTERVAL",
    "",
    "",
});

// The first block is printed without a key, so the three keys R, r and R give four blocks and M
// ends the tool. Each block takes 1:06:36.3 from the time before it and adds 2 to the orbit:
// 14:30:00 gives 13:23:23.7 for orbit 1002. The expected seconds are the tool's own, not the exact
// ones: 23.69911 for 23.7, then 47.39822 for 47.4, so the difference grows from block to block as
// each result feeds the next.
TEST(Passlist, PrintsTheHeadingTheEntryAndOneBlockPerR) {
    auto run = run_tool_with(testing::tool_screen('G'), typed("20\n14\n30\n0\n1000\nRrRM"));
    EXPECT_EQ(run.printed,
              kPasslistHeading +
                  printer_lines({
                      "INITIAL ENTRY:  14 HOURS 30 MINUTES 0 SECONDS     ORBIT:  1000 ",
                      "       " + std::string(62, '_'),
                  }) +
                  passlist_block("1002", "13 HOURS,   23 MINUTES,   23.69911 SECONDS") +
                  passlist_block("1004", "12 HOURS,   16 MINUTES,   47.39822 SECONDS") +
                  passlist_block("1006", "11 HOURS,   10 MINUTES,   11.09734 SECONDS") +
                  passlist_block("1008", "10 HOURS,   3 MINUTES,   34.79645 SECONDS"));
    // The prompt appears once after each block, the last included, hence four copies below. The R
    // and M keys leave no trace in the transcript.
    const std::string key_line = lines({"", "", "", "    Press R to print NEXT ORBIT, press M for MENU."});
    EXPECT_EQ(run.transcript, lines({
                                  "",
                                  "TURN LPRINTER ON WITH PAPER",
                                  "ENTER MA EVENT: 20",
                                  "ENTER WHOLE HOUR(s):     14",
                                  "",
                                  "ENTER WHOLE MINUTE(s):   30",
                                  "",
                                  "ENTER WHOLE SECOND(s):   0",
                                  "",
                                  "ENTER ORBIT #: 1000",
                                  "",
                              }) + key_line + key_line + key_line + key_line);
}

// The entry is the hour, minute and second lines as typed, each with its Enter. The MA event and
// the orbit are added by the tests.
struct WrapCase {
    const char* entry;
    std::vector<std::string> results;  // block after block
};

TEST(Passlist, WrapsBelowOneHourAndCarriesTheStoredSeconds) {
    // A result below one hour is shown with 24 hours added: 2:00:00 less 1:06:36.3 is 0:53:23.7
    // and prints as 24 HOURS, 53 MINUTES. The next block goes on from that, 24:53:23.7 to
    // 23:46:47.4. An entry equal to the interval gives 24:00:00, not 0, and an entry of 30 hours
    // is not brought back into one day: it gives 28:53:23.7.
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
        // One key fewer than there are blocks, since the first needs none. A case must therefore
        // list at least one result, or the unsigned subtraction would wrap round to a huge length.
        std::string keys(c.results.size() - 1, 'R');
        auto run = run_tool_with(testing::tool_screen('G'), typed(std::string("20\n") + c.entry + "1000\n" + keys + "m"));
        EXPECT_EQ(hms_lines(run.printed), c.results) << c.entry;
    }
}

TEST(Passlist, OtherKeysDoNothingAndTheMaIsPrintedUnchanged) {
    // P, Enter, x and F1 (extended 59) are passed over, so the lower-case r is the single key that
    // prints. That makes two blocks, and the second carries orbit 1000 + 2 + 2 = 1004.
    auto run = run_tool_with(testing::tool_screen('G'), typed("2.5\n14\n30\n0\n1000\nP\nx") + std::vector{ext(59)} + typed("rm"));
    EXPECT_EQ(hms_lines(run.printed).size(), 2u);
    EXPECT_NE(run.printed.find("       MA EVENT:  2.5      ORBIT #: 1004 \r\n"), std::string::npos);
}

// ---- H: the event sheet --------------------------------------------------

const std::string kLogformHeading = printer_lines({
    "OSCAR 13 MA EVENT PREDICTIONS by KWTRIX, Vornhaven, QX",
    "SUBTRACTS STANDARD INTERVAL FOR 2 ORBITS",
    "IF ONLY ONE ORBIT INTERVAL MANUALLY SUBTRACT 33 min., 18.15 sec.",
});

// As with passlist_block, the MA event is fixed at 20. The sheet has a blank form line for the
// actual time above the predicted one, and hms_lines has to skip it.
std::string logform_block(std::string_view orbit, std::string_view hms) {
    return printer_lines({
        k28,  // the separator's zone blanks: the literal does not fit behind them
        "LOGFORM.EXE   ****************************************  ",
        "",
        "ACTUAL EVENT TIME:           ____HOURS,  _____MINUTES,  _____SECONDS",
        "",
        "Present interval is MINUS 1 hour, 6 minutes and 36.3 seconds.",
        "",
        "MA EVENT #:  20 ORBIT #: " + std::string(orbit) + "  PREDICTED EVENT TIME:",
        k28 + " " + std::string(hms),
        "",
        "",
        "",
    });
}

// Two R keys after the automatic first block give three blocks. The times and seconds are those
// the event list gives for the same entry, so a change in the subtraction of one tool shows up
// against the other.
TEST(Logform, PrintsTheSheetAndOneBlockPerR) {
    auto run = run_tool_with(testing::tool_screen('H'), typed("20\n14\n30\n0\n1000\nRrM"));
    EXPECT_EQ(run.printed, kLogformHeading +
                               printer_lines({
                                   "",
                                   "INITIAL ENTRY:   14 HOURS 30 MINUTES 0 SECONDS  ORBIT #:  1000 ",
                                   "",
                               }) +
                               logform_block("1002", "13 HOURS,   23 MINUTES,   23.69911 SECONDS") +
                               logform_block("1004", "12 HOURS,   16 MINUTES,   47.39822 SECONDS") +
                               logform_block("1006", "11 HOURS,   10 MINUTES,   11.09734 SECONDS"));
    // Shown once per block, as in the event list, but with two blank lines above it instead of
    // three.
    const std::string key_line = lines({"", "", "   Press R to RERUN PRINTER, press M for MENU."});
    EXPECT_EQ(run.transcript, lines({
                                  "",
                                  "BE SURE PRINTER IS ON!!",
                                  "",
                                  "Entry is made in hours, minutes and seconds on separate lines.",
                                  "",
                                  "MA EVENT #: 20",
                                  "ENTER WHOLE HOUR(s):     14",
                                  "ENTER WHOLE MINUTE(s):   30",
                                  "ENTER WHOLE SECOND(s):   0",
                                  "ENTER ORBIT # (NASA)     1000",
                              }) + key_line + key_line + key_line);
}

TEST(Logform, PrintsTheHeadingAsSoonAsTheMaEventIsTyped) {
    // The script stops after the MA event, with the hour still to be entered. The heading must
    // already be on the printer by then, and nothing more.
    auto run = run_tool_with(testing::tool_screen('H'), typed("20\n"));
    EXPECT_EQ(run.printed, kLogformHeading);
}

TEST(Logform, WrapsBelowOneHour) {
    // The same 24-hour rule as in the event list: 0:30:00 less 1:06:36.3 is 36 minutes 36.3
    // seconds below zero and gives 23:23:23.7. 1:50:00 leaves 0:43:23.7, shown as 24:43:23.7, and
    // the next block follows from there as 23:36:47.4.
    const WrapCase cases[] = {
        {"0\n30\n0\n", {"23 HOURS,   23 MINUTES,   23.70255 SECONDS"}},
        {"1\n50\n0\n", {"24 HOURS,   43 MINUTES,   23.69797 SECONDS", "23 HOURS,   36 MINUTES,   47.40051 SECONDS"}},
    };
    for (const WrapCase& c : cases) {
        std::string keys(c.results.size() - 1, 'r');
        auto run = run_tool_with(testing::tool_screen('H'), typed(std::string("20\n") + c.entry + "1000\n" + keys + "M"));
        EXPECT_EQ(hms_lines(run.printed), c.results) << c.entry;
    }
}

TEST(Logform, KeepsAFractionalOrbitNumberInDouble) {
    // Q and n are ignored, so the two R keys make three blocks in all. Adding 2 each time keeps
    // the half: 1234.5 goes to 1236.5, 1238.5 and 1240.5.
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

// The line number in the report tells which part was printing: 70 and 300 are the headings of G
// and H, 300 and 400 their blocks. The number 300 occurs in both tools, so it identifies a section
// only together with the tool.
TEST(PrintedTools, APrinterFaultStopsWithItsSectionAndKeepsThePrintedBytes) {
    const FaultCase cases[] = {
        {testing::tool_screen('G'), 10, "Device fault in line 70 of module ORBWORKS"},
        {testing::tool_screen('G'), 320, "Device fault in line 300 of module ORBWORKS"},
        {testing::tool_screen('H'), 10, "Device fault in line 300 of module ORBWORKS"},
        {testing::tool_screen('H'), 260, "Device fault in line 400 of module ORBWORKS"},
    };
    for (const FaultCase& c : cases) {
        // A run with the same keys and a working printer supplies the reference. The failing run
        // must have printed exactly its first fails_after bytes, with none lost or added at the
        // fault.
        auto whole = run_tool_with(c.tool, typed("20\n14\n30\n0\n1000\nRM"));
        auto run = run_tool_with(c.tool, typed("20\n14\n30\n0\n1000\nRM"),
                                [&](ScriptedHost& host) { host.printer_fails_after_ = c.fails_after; });
        EXPECT_EQ(run.printed, whole.printed.substr(0, c.fails_after)) << c.report;
        EXPECT_NE(run.transcript.find(c.report), std::string::npos) << run.transcript;
    }
}

TEST(PrintedTools, AMissingPrinterStopsAtTheFirstPrinterLine) {
    // The MA event alone is enough input, since both headings are printed before the hour is asked
    // for. The line numbers match those of a fault in the heading, but the message is "Device
    // unavailable" instead of "Device fault".
    auto g = run_tool_with(testing::tool_screen('G'), typed("20\n"), [](ScriptedHost& host) { host.printer_unavailable_ = true; });
    EXPECT_NE(g.transcript.find("Device unavailable in line 70 of module"), std::string::npos) << g.transcript;
    auto h = run_tool_with(testing::tool_screen('H'), typed("20\n"), [](ScriptedHost& host) { host.printer_unavailable_ = true; });
    EXPECT_NE(h.transcript.find("Device unavailable in line 300 of module"), std::string::npos) << h.transcript;
    EXPECT_EQ(h.printed, "");
}

// ---- K: the information screen ------------------------------------------

const std::string kInfoScreen = lines({
    "",
    "",
    "",
    "        See ORBWORKS.TXT for brief instructions.",
    "",
    "",
    "               Decrease operating frustration with a  * TUNEBOLT *.",
    "               MATCH any receive frequency in the passband with your",
    "               transmit frequency INSTANTLY.  Send an SASE to:",
    "",
    "                            Elmer J. Dravik  KWTRIX",
    "                            417 Quillfeather Lane",
    "                            Vornhaven, QX 40917 ",
    "",
    "                     for a FREE brochure.",
    "",
    "",
    "            Press M for MENU.",
});

// K needs Enter at the menu, but M and m act at once. The Q and Enter that follow therefore reach
// the redrawn menu and end the program.
TEST(InfoScreen, ShowsEighteenLinesAndReturnsOnMOrm) {
    for (const char* key : {"M", "m"}) {
        auto run = run_program_with(typed("K\n") + typed(key) + typed("Q\n"));
        EXPECT_EQ(run.transcript, menu_text() + "ENTER SELECTION: K\n\n" + kInfoScreen + menu_text() +
                                      "ENTER SELECTION: Q\n\n")
            << key;
    }
}

TEST(InfoScreen, IgnoresEveryOtherKey) {
    // Q, K and 5 are here because they could pass for menu selections, with Enter and F1 beside
    // them. If one of them got through to the menu, the transcript would hold more than the
    // information screen.
    const auto others = typed("\nQK5") + std::vector{ext(59)};
    auto waiting = run_program_with(typed("K\n") + others);
    EXPECT_EQ(waiting.transcript, menu_text() + "ENTER SELECTION: K\n\n" + kInfoScreen);
    // Rows count from 0, so this is the row just below the eighteen lines. It must stay blank: an
    // ignored key is not echoed.
    EXPECT_EQ(waiting.screen[18], std::string(80, ' '));
    // The same ignored keys followed by m show that the screen was still waiting and that none of
    // them was kept for the menu, which sees just the Q.
    auto left = run_program_with(typed("K\n") + others + typed("mQ\n"));
    EXPECT_EQ(left.transcript,
              menu_text() + "ENTER SELECTION: K\n\n" + kInfoScreen + menu_text() + "ENTER SELECTION: Q\n\n");
}

}  // namespace
}  // namespace orbworks
