// No tool sees what another tool did: after any tool, each tool shows the
// same screen lines and prints the same bytes as it does as the first
// selection. So nothing a tool stores carries over to the next one, and each
// tool keeps its own values.
#include <gtest/gtest.h>

#include <string>

#include "scripted_host.hpp"

namespace orbworks {
namespace {

using namespace orbworks::testing;

struct Selection {
    char letter;
    const char* keys;  // the selection, its entries, and the keys back to the menu
};

// Every tool, with entries that show every result line, and for the printing
// tools a block or a ticket; the key choices take the longer way round.
constexpr Selection kSelections[] = {
    {'A', "A\n1\n30\n0\n2\n45\n30\nx"},  {'B', "b\n1\n0\n0\n2\n30\n0\nx"}, {'C', "C\n1.1\nx"},
    {'D', "D\n1\n1\n1\nx"},             {'E', "e\n2\n256\nx"},            {'F', "F\n0\n3000\nPM"},
    {'G', "G\n20\n14\n30\n0\n1000\nRM"}, {'H', "h\n20\n14\n30\n0\n1000\nrm"}, {'I', "I\n2\n0\n0\nNR1\n1\n1\nM"},
    {'J', "J\n12\n0\n0\n40\n0\nm"},      {'K', "K\nm"},
};

TEST(ToolIndependence, EveryToolShowsTheSameAfterEveryOtherTool) {
    for (const Selection& alone : kSelections) {
        const testing::Run first = run_program_with(typed(std::string(alone.keys) + "Q\n"));
        ASSERT_EQ(first.end.status, kExitNormal) << alone.letter;
        for (const Selection& before : kSelections) {
            SCOPED_TRACE(std::string(1, before.letter) + " then " + alone.letter);
            const testing::Run after = run_program_with(typed(std::string(before.keys) + alone.keys + "Q\n"));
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
