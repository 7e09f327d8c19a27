// The screen model's scrolling: rows move up with their cells and extents,
// the last line stays where it is, and every reader sees the rows in order
// however often the screen has scrolled.
#include <gtest/gtest.h>

#include <string>

#include "screen/screen_model.hpp"
#include "screen/terminal_display.hpp"
#include "screen/transcript.hpp"

namespace orbworks {
namespace {

std::string trimmed(const ScreenModel& screen, int row) {
    std::string text = screen.row_text(row);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Writes "line N" on n lines from a cleared screen; the label line (row 25)
// holds a mark that output must never move.
ScreenModel screen_after_lines(int n, Transcript* transcript = nullptr) {
    ScreenModel screen;
    if (transcript) screen.set_transcript(transcript);
    screen.clear_text_area();
    screen.set_cell(ScreenModel::kRows - 1, 0, '#');
    for (int i = 1; i <= n; ++i) {
        screen.put_chars("line " + std::to_string(i));
        screen.end_line();
    }
    return screen;
}

TEST(ScreenModelScroll, RowsStayInOrderAfterManyScrolls) {
    // Fewer lines than the text area, exactly as many, and enough to go round
    // the rows many times over.
    for (int n : {3, 23, 24, 25, 49, 1000}) {
        const ScreenModel screen = screen_after_lines(n);
        const int first = n >= ScreenModel::kTextRows ? n - ScreenModel::kTextRows + 2 : 1;
        for (int row = 0; row < ScreenModel::kTextRows; ++row) {
            const int line = first + row;
            const std::string want = line <= n ? "line " + std::to_string(line) : "";
            EXPECT_EQ(trimmed(screen, row), want) << n << " lines, row " << row;
            EXPECT_EQ(screen.extent(row), static_cast<int>(want.size())) << n << " lines, row " << row;
        }
        EXPECT_EQ(screen.cell(ScreenModel::kRows - 1, 0), '#') << n;
        EXPECT_EQ(screen.cursor_row(), std::min(n, ScreenModel::kTextRows - 1)) << n;
    }
}

TEST(ScreenModelScroll, SystemConsoleScrollsAllTwentyFiveLines) {
    ScreenModel screen = screen_after_lines(30);
    screen.set_cursor(ScreenModel::kRows - 1, 1);
    screen.console_put_char('x');
    screen.console_new_line();  // on the last line: all 25 scroll
    EXPECT_EQ(trimmed(screen, 0), "line 9");
    EXPECT_EQ(trimmed(screen, ScreenModel::kRows - 4), "line 30");
    EXPECT_EQ(trimmed(screen, ScreenModel::kRows - 3), "");
    EXPECT_EQ(trimmed(screen, ScreenModel::kRows - 2), "#x");
    EXPECT_EQ(trimmed(screen, ScreenModel::kRows - 1), "");
    EXPECT_EQ(screen.extent(ScreenModel::kRows - 1), 0);
}

TEST(ScreenModelScroll, ClearAfterScrollsBlanksTheTextAreaOnly) {
    ScreenModel screen = screen_after_lines(40);
    screen.clear_text_area();
    for (int row = 0; row < ScreenModel::kTextRows; ++row) {
        EXPECT_EQ(trimmed(screen, row), "") << row;
        EXPECT_EQ(screen.extent(row), 0) << row;
    }
    EXPECT_EQ(screen.cell(ScreenModel::kRows - 1, 0), '#');
    screen.put_chars("again");
    EXPECT_EQ(trimmed(screen, 0), "again");
}

TEST(ScreenModelScroll, ReadersSeeTheScrolledRows) {
    Transcript transcript;
    const ScreenModel screen = screen_after_lines(60, &transcript);
    std::string want;
    for (int i = 1; i <= 60; ++i) want += "line " + std::to_string(i) + "\n";
    EXPECT_EQ(transcript.text(), want);

    const Frame frame = Frame::of(screen);
    for (int row = 0; row < ScreenModel::kRows; ++row) {
        EXPECT_EQ(std::string(frame.cells[row].begin(), frame.cells[row].end()), screen.row_text(row)) << row;
    }
}

}  // namespace
}  // namespace orbworks
