// The information screen (K): its eighteen lines, M or m back to the menu,
// and every other key ignored. Its screen is the case tests/tools/orbworks/leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_host.hpp"
#include "tool_cases.hpp"

namespace orbworks {
namespace {

using namespace orbworks::testing;

std::string info_screen() { return tool_case_file("orbworks", "leave"); }

TEST(InfoScreen, ShowsEighteenLinesAndReturnsOnMOrm) {
    for (const char* key : {"M", "m"}) {
        auto run = run_program_with(typed("K\n") + typed(key) + typed("Q\n"));
        EXPECT_EQ(run.transcript,
                  menu_text() + "ENTER SELECTION: K\n\n" + info_screen() + menu_text() + "ENTER SELECTION: Q\n\n")
            << key;
    }
}

TEST(InfoScreen, IgnoresEveryOtherKey) {
    const auto others = typed("\nQK5") + std::vector{ext(59)};
    auto waiting = run_program_with(typed("K\n") + others);
    EXPECT_EQ(waiting.transcript, menu_text() + "ENTER SELECTION: K\n\n" + info_screen());
    EXPECT_EQ(waiting.screen[18], std::string(80, ' '));
    auto left = run_program_with(typed("K\n") + others + typed("mQ\n"));
    EXPECT_EQ(left.transcript,
              menu_text() + "ENTER SELECTION: K\n\n" + info_screen() + menu_text() + "ENTER SELECTION: Q\n\n");
}

}  // namespace
}  // namespace orbworks
