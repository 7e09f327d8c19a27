// No tool sees what another tool did: after any tool, each tool shows the
// same screen lines and prints the same bytes as it does as the first
// selection. So nothing a tool stores carries over to the next one, and each
// tool keeps its own values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_host.hpp"
#include "program/tool_list.hpp"
#include "tool_cases.hpp"

namespace orbworks {
namespace {

using namespace orbworks::testing;

struct Selection {
    std::string name;  // the tool's case
    std::string keys;  // the selection, its entries, and the keys back to the menu
};

// Every case of every tool (tests/tools/), with its entries and key choices:
// together they show every result line and print every block and ticket. A
// case with a watched key is left out: printer echo is the console's, not a
// tool's, and carries over by design.
std::vector<Selection> selections() {
    std::vector<Selection> all;
    for (const Tool* t : tool_list()) {
        for (const ToolCase& c : tool_cases(*t)) {
            if (c.keys.find_first_of("\a\f\x1e") != std::string::npos) continue;
            all.push_back({tool_folder_name(*t) + "/" + c.name, std::string(1, t->letter) + "\n" + c.keys});
        }
    }
    return all;
}

TEST(ToolIndependence, EveryToolShowsTheSameAfterEveryOtherTool) {
    const std::vector<Selection> all = selections();
    ASSERT_FALSE(all.empty());
    for (const Selection& alone : all) {
        const testing::Run first = run_program_with(case_keys(alone.keys + "Q\n"));
        ASSERT_EQ(first.end.status, kExitNormal) << alone.name;
        for (const Selection& before : all) {
            SCOPED_TRACE(before.name + " then " + alone.name);
            const testing::Run after = run_program_with(case_keys(before.keys + alone.keys + "Q\n"));
            EXPECT_EQ(after.end.status, kExitNormal);
            // The first run starts with the menu, as the second does after its first tool.
            EXPECT_TRUE(after.transcript.ends_with(first.transcript)) << after.transcript;
            EXPECT_TRUE(after.printed.ends_with(first.printed)) << after.printed;
            EXPECT_GT(after.transcript.size(), first.transcript.size());
        }
    }
}

}  // namespace
}  // namespace orbworks
