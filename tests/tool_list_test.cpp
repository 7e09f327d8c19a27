// The tool list is what a new tool is added to: its rows must stay apart
// from one another and from what the menu and the command line already use.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "batch/batch.hpp"
#include "program/tool_list.hpp"

namespace orbworks {
namespace {

TEST(ToolList, LettersAndCommandsAreTheirsAlone) {
    std::set<char> letters;
    std::set<std::string_view> commands;
    for (const Tool* t : tool_list()) {
        SCOPED_TRACE(std::string(1, t->letter));
        EXPECT_TRUE(t->letter >= 'A' && t->letter <= 'Z');
        EXPECT_NE(t->letter, 'Q');  // the menu's own: the end of the program
        EXPECT_TRUE(letters.insert(t->letter).second);
        EXPECT_EQ(tool_for_letter(t->letter), t);
        EXPECT_EQ(tool_for_letter(static_cast<char>(t->letter - 'A' + 'a')), t);
        EXPECT_NE(t->screen, nullptr);
        ASSERT_FALSE(t->menu.empty());
        EXPECT_TRUE(t->menu.front().starts_with(std::string(1, t->letter) + ". "));
        if (t->command.empty()) {
            EXPECT_EQ(t->results, nullptr);
            EXPECT_FALSE(t->counted);
            continue;
        }
        EXPECT_FALSE(t->command.starts_with("-"));  // options start so
        EXPECT_TRUE(commands.insert(t->command).second);
        EXPECT_EQ(tool_for_command(t->command), t);
        EXPECT_NE(t->results, nullptr);
        EXPECT_FALSE(t->entries.empty());
        for (const ToolEntry& e : t->entries) {
            EXPECT_FALSE(e.label.empty());
            EXPECT_FALSE(e.prompt.empty());
        }
    }
    EXPECT_EQ(tool_for_letter('Q'), nullptr);
    EXPECT_EQ(tool_for_command(""), nullptr);
    EXPECT_EQ(commands.size(), batch_command_names().size());
}

}  // namespace
}  // namespace orbworks
