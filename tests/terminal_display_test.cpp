// The display: what it writes to turn one frame into the next. Escape
// sequences are shown with "^[" for ESC.
#include <gtest/gtest.h>

#include <string>

#include "screen/terminal_display.hpp"

namespace orbworks {
namespace {

// The next search starts at the "^" just put in, which is not an ESC, so the loop moves on and
// ends.
std::string visible(std::string s) {
    for (std::size_t i = s.find('\x1b'); i != std::string::npos; i = s.find('\x1b', i)) s.replace(i, 1, "^[");
    return s;
}

// Rows not listed stay blank. Rows and columns count from 0 here, while the expected cursor moves
// count from 1.
Frame frame_with(std::initializer_list<std::pair<int, std::string>> rows, int cursor_row = 0, int cursor_col = 0) {
    Frame f;
    for (auto& row : f.cells) row.fill(' ');
    for (const auto& [r, text] : rows) {
        for (std::size_t c = 0; c < text.size(); ++c) f.cells[r][c] = static_cast<unsigned char>(text[c]);
    }
    f.cursor_row = cursor_row;
    f.cursor_col = cursor_col;
    return f;
}

TEST(TerminalDisplay, FirstFrameClearsAndDrawsOnlyRowsWithText) {
    Frame next = frame_with({{0, "AB"}, {2, "C"}}, 0, 2);
    // Without an earlier frame the cursor is hidden, the attributes reset and the screen cleared.
    // The clearing already blanks row 1, so nothing is written for it, and the cursor at (0, 2)
    // becomes "1;3".
    EXPECT_EQ(visible(new_frame(nullptr, next)),
              "^[[?25l^[[m^[[H^[[2J^[[1;1HAB^[[3;1HC^[[1;3H^[[?25h");
}

TEST(TerminalDisplay, DiffWritesOnlyWhatChanged) {
    const Frame last = frame_with({{1, "HELLO WORLD, SAID THE PROGRAM"}}, 1, 5);
    struct Case {
        const char* what;
        Frame next;
        std::string bytes;
    };
    // The cursor is hidden only when cells are written; a mere move does without. Changes at
    // columns 5 and 11 go out as one run of seven characters, rewriting the five unchanged ones
    // between them, while columns 5 and 28 are far enough apart for a second move.
    const Case cases[] = {
        {"nothing changed", last, ""},
        {"the cursor moved", frame_with({{1, "HELLO WORLD, SAID THE PROGRAM"}}, 3, 4), "^[[4;5H^[[?25h"},
        {"one cell", frame_with({{1, "HELLO WORLD! SAID THE PROGRAM"}}, 1, 5), "^[[?25l^[[2;12H!^[[2;6H^[[?25h"},
        {"two cells close together: one run", frame_with({{1, "HELLO_WORLD! SAID THE PROGRAM"}}, 1, 5),
         "^[[?25l^[[2;6H_WORLD!^[[2;6H^[[?25h"},
        {"two cells far apart: two runs", frame_with({{1, "HELLO_WORLD, SAID THE PROGRAX"}}, 1, 5),
         "^[[?25l^[[2;6H_^[[2;29HX^[[2;6H^[[?25h"},
        {"a blank end is erased", frame_with({{1, "HELLO"}}, 1, 5), "^[[?25l^[[2;6H^[[K^[[2;6H^[[?25h"},
    };
    for (const Case& c : cases) EXPECT_EQ(visible(new_frame(&last, c.next)), c.bytes) << c.what;
}

TEST(TerminalDisplay, CellsShowCodePage437AsUtf8) {
    // Each byte is one cell whatever its length in UTF-8, so the three characters fill columns 0
    // to 2 and the cursor at 3 is sent as column 4.
    Frame next = frame_with({{0, "\x01\x82\xdb"}}, 0, 3);
    next.cells[0][3] = 0;  // character 0 shows as a blank
    next.cells[0][4] = 'x';
    EXPECT_EQ(visible(new_frame(nullptr, next)), "^[[?25l^[[m^[[H^[[2J^[[1;1H☺é█ x^[[1;4H^[[?25h");
}

TEST(TerminalDisplay, PendingWrapShowsTheCursorInColumn80) {
    const Frame last = frame_with({}, 0, 0);
    // Column 80 is one past the last cell, the state after a full line. Adding 1 as for other
    // columns would give 81, so the move stops at 80.
    EXPECT_EQ(visible(new_frame(&last, frame_with({}, 4, 80))), "^[[5;80H^[[?25h");
}

TEST(TerminalDisplay, SmallTerminalIsAskedToGrowThenRedrawn) {
    TerminalDisplay display;
    const Frame f = frame_with({{0, "MENU"}}, 1, 0);
    display.set_size(60, 20);
    const std::string ask = display.present(f);
    EXPECT_NE(ask.find("80 columns and 25 lines."), std::string::npos);
    EXPECT_NE(ask.find("(now 60x20)"), std::string::npos);
    // The same size again writes nothing, or each frame would repeat the request.
    EXPECT_EQ(display.present(f), "");  // asked once per size
    display.set_size(100, 30);
    // The request has overwritten the screen, so the first frame after the growth is drawn in full
    // and not as a difference.
    EXPECT_EQ(visible(display.present(f)), "^[[?25l^[[m^[[H^[[2J^[[1;1HMENU^[[2;1H^[[?25h");
    EXPECT_EQ(display.present(f), "");
}

TEST(TerminalDisplay, FinishLeavesTheSystemPromptOnALineOfItsOwn) {
    TerminalDisplay display;
    const Frame at_start = frame_with({{0, "X"}}, 1, 0);
    display.present(at_start);
    // The frame is already shown and its cursor is at the start of a line, so only the attributes
    // and the cursor's visibility are restored.
    EXPECT_EQ(visible(display.finish(at_start)), "^[[m^[[?25h");
    const Frame mid_line = frame_with({{0, "X"}, {1, "Hit any key"}}, 1, 11);
    // The last frame is brought up to date first, as a difference from the one presented before.
    // The cursor then stands at column 11, so CR LF follows to move off that line.
    EXPECT_EQ(visible(display.finish(mid_line)), "^[[?25l^[[2;1HHit any key^[[2;12H^[[?25h^[[2;12H\r\n^[[m^[[?25h");
}

}  // namespace
}  // namespace orbworks
