// The display: what it writes to turn one frame into the next. Escape
// sequences are shown with "^[" for ESC.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/size_notice.hpp"
#include "screen/terminal_display.hpp"
#include "terminal_emulator.hpp"

namespace orbworks {
namespace {

using Terminal = testing::TerminalEmulator;

// The search resumes at the place just replaced; "^[" holds no ESC itself, so the loop moves on
// and ends.
std::string visible(std::string s) {
    for (std::size_t i = s.find('\x1b'); i != std::string::npos; i = s.find('\x1b', i)) s.replace(i, 1, "^[");
    return s;
}

// Rows not named stay blank, and rows, columns and the cursor count from 0, while the escape
// sequences expected below count from 1. Nothing checks bounds: a text must fit within its row.
Frame frame_with(std::initializer_list<std::pair<int, std::string>> rows, int cursor_row = 0, int cursor_col = 0) {
    Frame f;
    for (auto& row : f.cells) row.fill(' ');
    for (const auto& [r, text] : rows) {
        // The cast keeps characters above 127 as codes 128 to 255 where char is signed.
        for (std::size_t c = 0; c < text.size(); ++c) f.cells[r][c] = static_cast<unsigned char>(text[c]);
    }
    f.cursor_row = cursor_row;
    f.cursor_col = cursor_col;
    return f;
}

// A null last frame means the terminal's contents are unknown, so attributes are reset and the
// screen is cleared. After the clear the blank row 1 needs no bytes, and the cursor goes from cell
// (0, 2) to "^[[1;3H".
TEST(TerminalDisplay, FirstFrameClearsAndDrawsOnlyRowsWithText) {
    Frame next = frame_with({{0, "AB"}, {2, "C"}}, 0, 2);
    EXPECT_EQ(visible(new_frame(nullptr, next)), "^[[?25l^[[m^[[H^[[2J^[[1;1HAB^[[3;1HC^[[1;3H^[[?25h");
}

TEST(TerminalDisplay, DiffWritesOnlyWhatChanged) {
    const Frame last = frame_with({{1, "HELLO WORLD, SAID THE PROGRAM"}}, 1, 5);
    struct Case {
        const char* what;
        Frame next;
        std::string bytes;
    };
    // The text has its first blank in cell 5, the comma in cell 11 and the final M in cell 28.
    // Changes in cells 5 and 11 share a run because resending the five letters between them is
    // shorter than the seven bytes of "^[[2;12H"; the 22 cells between 5 and 28 are not worth
    // resending. The cursor is hidden only when cells are written, and a run leaves it elsewhere,
    // so it is put back even where it has not moved.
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
    Frame next = frame_with({{0, "\x01\x82\xdb"}}, 0, 3);
    // Set after the frame is built, because a zero inside the literal would end the string there.
    next.cells[0][3] = 0;  // character 0 shows as a blank
    next.cells[0][4] = 'x';
    // The first three characters take 3, 2 and 3 bytes in UTF-8, but positions count cells: cursor
    // column 3 is still "^[[1;4H".
    EXPECT_EQ(visible(new_frame(nullptr, next)), "^[[?25l^[[m^[[H^[[2J^[[1;1H☺é█ x^[[1;4H^[[?25h");
}

// After a character in the last column the cursor column is 80, one past the last cell. Plain
// conversion would give column 81, so it is held at 80.
TEST(TerminalDisplay, PendingWrapShowsTheCursorInColumn80) {
    const Frame last = frame_with({}, 0, 0);
    EXPECT_EQ(visible(new_frame(&last, frame_with({}, 4, 80))), "^[[5;80H^[[?25h");
}

TEST(TerminalDisplay, SmallTerminalIsAskedToGrowThenRedrawn) {
    TerminalDisplay display;
    const Frame f = frame_with({{0, "MENU"}}, 1, 0);
    display.set_size(60, 20);
    Terminal small(60, 20);
    // At a size too small for the screen, present() returns the request in place of the frame's
    // cells.
    const std::string ask = display.present(f);
    small.apply(ask);
    EXPECT_EQ(small.rows(0, 3),
              "orbworks needs a terminal of at least 80 columns and 24\n"
              "lines. Please enlarge this one; the screen comes back at\n"
              "once. (now 60x20)\n");
    EXPECT_EQ(display.present(f), "");  // asked once per size
    display.set_size(100, 30);
    // The request is written over, row by row; the rows below the screen are erased.
    Terminal term(100, 30);
    // The larger terminal first gets the old request, as if it had been enlarged with that text
    // still on it. Any row the redraw failed to cover would then show up in the checks.
    term.apply(ask);
    term.apply(display.present(f));
    EXPECT_EQ(term.rows(0, 2), "MENU\n\n");
    EXPECT_EQ(term.rows(2, 30), std::string(28, '\n'));
    EXPECT_EQ(display.present(f), "");
}

TEST(TerminalDisplay, FinishLeavesTheSystemPromptOnALineOfItsOwn) {
    TerminalDisplay display;
    const Frame at_start = frame_with({{0, "X"}}, 1, 0);
    display.present(at_start);
    // With the cursor in column 0 no new line is needed, only plain attributes and a visible
    // cursor.
    EXPECT_EQ(visible(display.finish(at_start)), "^[[m^[[?25h");
    const Frame mid_line = frame_with({{0, "X"}, {1, "Hit any key"}}, 1, 11);
    // finish() first writes what differs from the last frame shown, here the whole prompt line,
    // and then sends "\r\n" because the cursor stands in column 11.
    EXPECT_EQ(visible(display.finish(mid_line)), "^[[?25l^[[2;1HHit any key^[[2;12H^[[?25h^[[2;12H\r\n^[[m^[[?25h");
}

// The menu as it waits for a selection (lines 1 to 23 and its prompt on
// line 24), and the same with the function-key labels on line 25.
Frame menu_frame(bool labels) {
    // Column 17 is just after the prompt, whose 17 characters include the blank at its end.
    Frame f = frame_with({}, 23, 17);
    for (int r = 0; r < 23; ++r) {
        const std::string text = "MENU LINE " + std::to_string(r + 1);
        std::copy(text.begin(), text.end(), f.cells[r].begin());
    }
    const std::string prompt = "ENTER SELECTION: ";
    std::copy(prompt.begin(), prompt.end(), f.cells[23].begin());
    if (labels) {
        for (int k = 1; k <= 10; ++k) {
            const std::string n = std::to_string(k);
            // Each label has eight columns: 1 starts in cell 0, 2 in cell 8 and 10 in cell 72.
            std::copy(n.begin(), n.end(), f.cells[24].begin() + (k - 1) * 8);
        }
    }
    return f;
}

// Lines FIRST to LAST (1-based) of the frame as the terminal shows them.
std::string lines_of(const Frame& f, int first, int last) {
    Terminal term(80, 25);
    term.apply(new_frame(nullptr, f));
    return term.rows(first - 1, last);
}

TEST(TerminalDisplay, TwentyFourLinesShowLineTwentyFiveOnlyWhenItIsNeeded) {
    const Frame menu = menu_frame(false);
    const Frame labels = menu_frame(true);
    Frame report = frame_with({{22, "Overflow in line 20"}, {23, "Hit any key to return to system"}}, 24, 0);
    Frame top = labels;  // the cursor on line 1 with the labels up: the cursor's line stays in sight
    top.cursor_row = 0;
    struct Case {
        const char* what;
        Frame screen;
        int rows;
        int first_line;  // of the screen, on the terminal's top line
    };
    const Case cases[] = {
        {"25 lines: the whole screen", labels, 25, 1},    {"more lines: the whole screen", report, 40, 1},
        {"line 25 blank, the cursor above", menu, 24, 1}, {"the function-key labels", labels, 24, 2},
        {"the cursor on line 25", report, 24, 2},         {"the cursor on line 1", top, 24, 1},
    };
    for (const Case& c : cases) {
        const Frame view = terminal_view(c.screen, c.rows);
        const int shown = std::min(c.rows, 25);
        EXPECT_EQ(lines_of(view, 1, shown), lines_of(c.screen, c.first_line, c.first_line + shown - 1)) << c.what;
        if (shown < 25) {
            EXPECT_EQ(lines_of(view, 25, 25), "\n") << c.what << ": nothing below the terminal";
        }
        // The cursor moves with its text: with the labels up on 24 lines, row 23 becomes row 22.
        EXPECT_EQ(view.cursor_row, c.screen.cursor_row - (c.first_line - 1)) << c.what;
        EXPECT_EQ(view.cursor_col, c.screen.cursor_col) << c.what;
    }
}

// Moving the view by one line changes nearly every row, yet it must be done by writing cells over.
// A clear would flicker, and a scroll of the terminal would show in the count.
TEST(TerminalDisplay, TheViewSwitchesAsADiffWithNoClear) {
    TerminalDisplay display;
    display.set_size(80, 24);
    Terminal term(80, 24);
    term.apply(display.present(menu_frame(false)));
    EXPECT_EQ(term.rows(0, 24), lines_of(menu_frame(false), 1, 24));
    term.apply(display.present(menu_frame(true)));
    EXPECT_EQ(term.rows(0, 24), lines_of(menu_frame(true), 2, 25));
    EXPECT_EQ(term.cursor_row(), 22);
    EXPECT_EQ(term.cursor_col(), 17);
    term.apply(display.present(menu_frame(false)));
    EXPECT_EQ(term.rows(0, 24), lines_of(menu_frame(false), 1, 24));
    EXPECT_EQ(term.cursor_row(), 23);
    EXPECT_EQ(term.clears(), 1);  // the first frame only
    EXPECT_EQ(term.scrolls(), 0);
}

TEST(TerminalDisplay, AResizeBetween24And25LinesWritesEveryRowOverInPlace) {
    TerminalDisplay display;
    display.set_size(80, 24);
    Terminal term(80, 24);
    term.apply(display.present(menu_frame(true)));
    struct Step {
        int rows;
        int first_line;
    };
    for (const Step step : {Step{25, 1}, Step{24, 2}, Step{25, 1}, Step{30, 1}, Step{24, 2}}) {
        // The display and the emulated terminal must both get the new size before the redraw, or
        // the bytes would be laid out for another height.
        display.set_size(80, step.rows);
        term.resize(step.rows);
        term.apply(display.redraw());
        const int shown = std::min(step.rows, 25);
        EXPECT_EQ(term.rows(0, step.rows), lines_of(menu_frame(true), step.first_line, step.first_line + shown - 1) +
                                               std::string(static_cast<std::size_t>(step.rows - shown), '\n'))
            << step.rows << " lines";
        EXPECT_EQ(term.cursor_row(), 23 - (step.first_line - 1)) << step.rows << " lines";
    }
    EXPECT_EQ(term.clears(), 1);  // the first frame only
}

TEST(TerminalDisplay, ARedrawAfterAStopWritesEveryRowOverInPlace) {
    TerminalDisplay display;
    Terminal term(80, 25);
    term.apply(display.present(menu_frame(false)));
    term.resize(25);  // the shell wrote meanwhile
    // The frame has not changed, so a diff against it would send nothing; redraw() must not trust
    // what the terminal shows. No size was set here, and the display shows all 25 lines.
    term.apply(display.redraw());
    EXPECT_EQ(term.rows(0, 25), lines_of(menu_frame(false), 1, 25));
    EXPECT_EQ(term.clears(), 1);  // the first frame only
}

TEST(TerminalDisplay, TheEndErasesTheFunctionKeyLabels) {
    for (int rows : {25, 24}) {
        TerminalDisplay display;
        display.set_size(80, rows);
        Terminal term(80, rows);
        term.apply(display.present(menu_frame(true)));
        Frame quit = menu_frame(true);  // Q typed: the cursor at the start of line 24
        // In column 17 finish() would add a new line, and on 24 lines that would scroll the menu
        // up.
        quit.cursor_col = 0;
        term.apply(display.finish(quit));
        EXPECT_EQ(term.rows(0, rows), lines_of(menu_frame(false), 1, rows)) << rows << " lines";
        EXPECT_EQ(term.cursor_row(), 23) << rows << " lines";
    }
}

TEST(TerminalDisplay, TheEndKeepsAReportOnLine25) {
    TerminalDisplay display;
    display.set_size(80, 24);
    Terminal term(80, 24);
    const Frame report = frame_with({{23, "Hit any key to return to system"}, {24, "x"}}, 24, 1);
    term.apply(display.finish(report));
    // The prompt's own line pushes the report up by one.
    EXPECT_EQ(term.rows(21, 24), "Hit any key to return to system\nx\n\n");
    EXPECT_EQ(term.scrolls(), 1);
}

TEST(SizeNotice, WrapsAtBlanksToTheWidth) {
    struct Case {
        std::string_view text;
        int width;
        std::vector<std::string> lines;
    };
    // "one two" is exactly 7 wide and stays whole at 7 but splits at 6. Double and trailing blanks
    // make no empty lines, and an empty text gives no lines at all. After the cut word, "rge it"
    // would be 6 wide, so "it" starts its own line.
    const Case cases[] = {
        {"one two three", 80, {"one two three"}},
        {"one two three", 7, {"one two", "three"}},
        {"one two three", 6, {"one", "two", "three"}},
        {"one  two ", 3, {"one", "two"}},
        {"enlarge it", 4, {"enla", "rge", "it"}},  // only a word longer than a line is cut
        {"", 10, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(wrap_words(c.text, c.width), c.lines) << c.text << " at " << c.width;
}

TEST(SizeNotice, ShowsWhatFitsFromTheTopAndNeverScrolls) {
    struct Case {
        int columns, rows;
        std::string shown;
    };
    // At 120 columns the sentences take 118, so the size goes on the next line. At 20 columns
    // "terminal of at least" fills its line to the edge without leaving an empty one after it, and
    // with 5 rows the rest of the text, size included, is dropped.
    const Case cases[] = {
        {120, 20,
         "orbworks needs a terminal of at least 80 columns and 24 lines. Please enlarge this one; the screen comes "
         "back at once.\n(now 120x20)\n\n\n\n\n\n\n"},
        {30, 8,
         "orbworks needs a terminal of\nat least 80 columns and 24\nlines. Please enlarge this\none; the screen comes back "
         "at\nonce. (now 30x8)\n\n\n\n"},
        {20, 5, "orbworks needs a\nterminal of at least\n80 columns and 24\nlines. Please\nenlarge this one;\n"},
    };
    for (const Case& c : cases) {
        Terminal term(c.columns, c.rows);
        term.apply(size_notice(c.columns, c.rows));
        // At most eight rows are compared, which keeps the expected text for the 20-row terminal
        // short.
        EXPECT_EQ(term.rows(0, std::min(c.rows, 8)), c.shown) << c.columns << "x" << c.rows;
        // A line break after the text on the bottom row would scroll the first line away, which
        // matters most at 20x5, where every row is used.
        EXPECT_EQ(term.scrolls(), 0) << c.columns << "x" << c.rows;
    }
}

}  // namespace
}  // namespace orbworks
