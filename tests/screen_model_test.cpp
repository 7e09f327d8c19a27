// The screen model's scrolling: rows move up with their cells and extents,
// the last line stays where it is, and every reader sees the rows in order
// however often the screen has scrolled. And an item's copy into its row.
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

// An item is copied into its row in overlapping words: every length at
// every column, from texts that start at odd addresses, gives exactly the
// item's characters there and nothing anywhere else on the row.
TEST(ScreenModelCopy, EveryLengthAtEveryColumnFromAnyAlignment) {
    std::string source;
    for (int i = 0; i < ScreenModel::kColumns + 16; ++i) source += static_cast<char>('!' + i % 90);
    for (std::size_t misalign : {0, 1, 3, 7}) {
        for (int col = 0; col < ScreenModel::kColumns; ++col) {
            for (int length = 1; col + length <= ScreenModel::kColumns; ++length) {
                ScreenModel screen;
                screen.clear_text_area();
                for (int c = 0; c < col; ++c) screen.put_char('.');
                const std::string_view item(source.data() + misalign, static_cast<std::size_t>(length));
                screen.put_chars(item);
                std::string want(static_cast<std::size_t>(col), '.');
                want += item;
                want.resize(ScreenModel::kColumns, ' ');
                ASSERT_EQ(screen.row_text(0), want)
                    << "column " << col << ", length " << length << ", misaligned by " << misalign;
                ASSERT_EQ(screen.extent(0), col + length);
                ASSERT_EQ(screen.cursor_col(), col + length);
            }
        }
    }
}

}  // namespace
}  // namespace orbworks
