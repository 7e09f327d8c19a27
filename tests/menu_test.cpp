// The menu: its screen at the start, Q and q, selections that match no tool,
// an unreadable one, and the end of input at the selection prompt.
#include <gtest/gtest.h>

#include "scripted_host.hpp"
#include "program/tool_list.hpp"

namespace orbworks {
namespace {

using namespace orbworks::testing;

TEST(Menu, StartShowsTheMenuAndQEnds) {
    for (const char* q : {"Q\n", "q\n"}) {
        auto run = run_program_with(typed(q));
        EXPECT_EQ(run.end.status, 0);
        EXPECT_EQ(run.transcript, menu_text() + lines({std::string("ENTER SELECTION: ") + q[0], ""}));
        // The prompt stood on line 24; its Enter and the empty line scrolled it up twice.
        EXPECT_EQ(run.screen[21].substr(0, 19), std::string("ENTER SELECTION: ") + q[0] + " ");
        EXPECT_EQ(run.screen[0], std::string("A. SUMTIMES-Totals two time periods.  Entry is hrs., min., sec.") +
                                     std::string(17, ' '));
    }
}

// The first letter that is no tool's and not the menu's Q.
std::string not_a_tool() {
    char c = 'A';
    while (c == 'Q' || tool_for_letter(c)) ++c;
    return std::string(1, c);
}

TEST(Menu, UnmatchedSelectionsAskAgainWithoutTheMenu) {
    const std::string other = not_a_tool();
    auto run = run_program_with(typed("\n" + other + "\n1\nAB\nQQ\n \"Q\"\n"));
    EXPECT_EQ(run.transcript, menu_text() + lines({
                                                "ENTER SELECTION: ",
                                                "",
                                                "ENTER SELECTION: " + other,
                                                "",
                                                "ENTER SELECTION: 1",
                                                "",
                                                "ENTER SELECTION: AB",
                                                "",
                                                "ENTER SELECTION: QQ",
                                                "",
                                                "ENTER SELECTION:  \"Q\"",
                                                "",
                                            }));
    EXPECT_EQ(run.end.status, 0);
}

TEST(Menu, UnreadableSelectionIsRefused) {
    auto run = run_program_with(typed("a,b\nQ\n"));
    EXPECT_EQ(run.transcript,
              menu_text() + lines({"ENTER SELECTION: a,b", "", "Redo from start", "ENTER SELECTION: Q", ""}));
}

TEST(Menu, EndOfInputAtTheSelectionPromptEndsNormally) {
    auto run = run_program_with({});
    EXPECT_EQ(run.end.status, 0);
    EXPECT_EQ(run.transcript, menu_text() + lines({"ENTER SELECTION: "}));
}

}  // namespace
}  // namespace orbworks
