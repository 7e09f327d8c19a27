// Output statements on the screen and the printer: print zones, the
// line-fit rule, 80-column lines, printer line ends and clearing.
#include <gtest/gtest.h>

#include "scripted_host.hpp"

namespace orbworks {
namespace {

using namespace orbworks::testing;

// A print zone is 14 columns wide, so blanks(28) stands for two skipped zones; blanks(80) is a
// whole empty screen row.
std::string blanks(std::size_t n) { return std::string(n, ' '); }

TEST(OutputStatements, ZonesAndGluedItems) {
    auto run = run_tool_with(
        [](Console& con) {
            con.put_text(Screen, "ORBIT #: ", Glued);
            // The label fills columns 0 to 8 and the number, with a blank for its sign and one
            // after it, columns 9 to 14. NextZone then pads from 15 up to 28, where "MA: " starts.
            con.put_number(Screen, 1234.0f, Single, NextZone);
            con.put_text(Screen, "MA: ", Glued);
            con.put_number(Screen, 16.0f, Single, EndOfLine);
            con.put_text(Screen, "", NextZone);
            con.put_text(Screen, "", NextZone);
            con.put_text(Screen, "third zone", EndOfLine);
            con.put_text(Screen, "", NextZone);
            con.put_text(Screen, "", NextZone);
            // 28 + 53 = 81, one column too many, so the 28 blanks stay behind as a line of their
            // own.
            con.put_text(Screen, std::string(53, 'x'), EndOfLine);  // does not fit after 28 blanks
            con.put_text(Screen, std::string(56, 'y'), NextZone);   // a zone from 56 on ends the line
            con.put_text(Screen, "z", EndOfLine);
            // No zero is printed before the point, and the blank after this number meets the sign
            // blank of the next: hence two blanks in "-.5  0 ".
            con.put_number(Screen, -0.5f, Single, Glued);
            con.put_number(Screen, 0.0f, Single, EndOfLine);
        },
        {});
    EXPECT_EQ(run.transcript, lines({
                                  "ORBIT #:  1234              MA:  16 ",
                                  blanks(28) + "third zone",
                                  blanks(28),
                                  std::string(53, 'x'),
                                  std::string(56, 'y'),
                                  "z",
                                  "-.5  0 ",
                              }));
}

TEST(OutputStatements, EightyColumnLinesOnScreenAndPrinter) {
    auto run = run_tool_with(
        [](Console& con) {
            con.put_text(Screen, std::string(80, 'a'), EndOfLine);
            con.put_text(Screen, std::string(90, 'b'), EndOfLine);  // at position 0 it runs on
            con.put_text(Screen, "c", EndOfLine);
            // On the printer a full line and its EndOfLine leave an empty line behind; on the
            // screen the b's follow the a's directly.
            con.put_text(Printer, std::string(80, 'p'), EndOfLine);
            con.put_text(Printer, "", NextZone);
            con.put_text(Printer, "", NextZone);
            con.put_text(Printer, "FORECST", EndOfLine);
            con.put_number(Printer, 3000.0f, Single, EndOfLine);
        },
        {});
    EXPECT_EQ(run.transcript, lines({std::string(80, 'a'), std::string(80, 'b'), "bbbbbbbbbb", "c"}));
    EXPECT_EQ(run.printed, printer_lines({std::string(80, 'p'), "", blanks(28) + "FORECST", " 3000 "}));
    // The screen's cursor is untouched by printer statements.
    EXPECT_EQ(run.screen[3].substr(0, 2), "c ");
}

TEST(OutputStatements, TextAreaScrollsAndLastLineStays) {
    auto run = run_tool_with(
        [](Console& con) {
            for (int i = 1; i <= 30; ++i) con.put_text(Screen, "line " + std::to_string(i), EndOfLine);
        },
        {});
    EXPECT_EQ(run.screen[0].substr(0, 8), "line 8  ");
    EXPECT_EQ(run.screen[22].substr(0, 8), "line 30 ");
    EXPECT_EQ(run.screen[23], blanks(80));
    EXPECT_EQ(run.screen[24], blanks(80));
}

TEST(OutputStatements, ClearScreenWritesNothingToTheTranscript) {
    auto run = run_tool_with(
        [](Console& con) {
            con.put_text(Screen, "before", EndOfLine);
            con.clear_screen();
            con.put_text(Screen, "after", EndOfLine);
        },
        {});
    EXPECT_EQ(run.transcript, lines({"before", "after"}));
    // Six characters are compared because "before" has six: the blank after "after" shows that the
    // old row was wiped, not just overwritten.
    EXPECT_EQ(run.screen[0].substr(0, 6), "after ");
    EXPECT_EQ(run.screen[1], blanks(80));
}

}  // namespace
}  // namespace orbworks
