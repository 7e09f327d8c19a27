// The 80x25 text screen: cells, cursor and the few operations the output
// statements, the line editor and the system console use. It is the truth
// that every view (a terminal, a transcript, a test) shows.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "screen/transcript.hpp"

namespace orbworks {

class ScreenModel {
public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;
    static constexpr int kTextRows = 24;  // output never writes or scrolls the last line
    static_assert(kColumns == Transcript::kColumns);

    ScreenModel();

    // A transcript written as lines end (stream mode, tests); none by default.
    void set_transcript(Transcript* transcript) { transcript_ = transcript; }

    unsigned char cell(int row, int col) const { return line(row).cells[col]; }
    // The row's 80 cells, in order.
    const unsigned char* row_cells(int row) const { return line(row).cells.data(); }
    // The row as 80 characters.
    std::string row_text(int row) const;
    // How far the row has been written: its characters up to this column count.
    int extent(int row) const { return line(row).extent; }
    int cursor_row() const { return row_; }
    // 0 to 80; 80 is the pending wrap after exactly 80 characters.
    int cursor_col() const { return col_; }

    // Output path: a character at the cursor (a pending wrap moves to the
    // next line first), and the end of a line; both scroll lines 1 to 24.
    void put_char(unsigned char c);
    // The same for each character of a text. The output statements' path:
    // an item that fits on the cursor's line is one copy.
    void put_chars(std::string_view text) {
        const std::size_t room = static_cast<std::size_t>(kColumns - col_);
        if (text.size() > room || room == 0) [[unlikely]] {
            put_chars_wrapping(text);
            return;
        }
        Line& l = line(row_);
        copy_item(l.cells.data() + col_, text.data(), text.size());
        col_ += static_cast<int>(text.size());
        if (l.extent < col_) l.extent = col_;
    }
    void end_line() { new_line<kTextRows>(); }
    void clear_text_area();

    // The system console (fatal reports): may reach the last line and scroll all 25.
    void console_put_char(unsigned char c);
    void console_new_line() { new_line<kRows>(); }

    // Direct cell access for the line editor and the label line.
    void set_cell(int row, int col, unsigned char c);
    void set_extent(int row, int extent) { line(row).extent = extent; }
    void set_cursor(int row, int col) {
        row_ = row;
        col_ = col;
    }
    void scroll_text_area() { scroll<kTextRows>(); }
    void announce_line_end(int row) {
        if (transcript_) transcript_->line_ended(row, row_cells(row), extent(row));
    }

private:
    // A screen line's cells and how far it has been written.
    struct Line {
        std::array<unsigned char, kColumns> cells;
        int extent;
    };

    // An output item's characters into a row, in place: items are a few to
    // some tens of characters, and a call of memcpy costs more than copying
    // them in overlapping words (the screen session's figures are in
    // bench/README.md).
    static void copy_item(unsigned char* to, const char* from, std::size_t n) {
        if (n >= 16) {
            for (std::size_t at = 0; at + 16 < n; at += 16) copy_word<16>(to + at, from + at);
            copy_word<16>(to + n - 16, from + n - 16);
        } else if (n >= 8) {
            copy_word<8>(to, from);
            copy_word<8>(to + n - 8, from + n - 8);
        } else if (n >= 4) {
            copy_word<4>(to, from);
            copy_word<4>(to + n - 4, from + n - 4);
        } else if (n > 0) {
            to[0] = static_cast<unsigned char>(from[0]);
            to[n / 2] = static_cast<unsigned char>(from[n / 2]);
            to[n - 1] = static_cast<unsigned char>(from[n - 1]);
        }
    }
    template <std::size_t W>
    static void copy_word(unsigned char* to, const char* from) {
        unsigned char word[W];
        std::memcpy(word, from, W);
        std::memcpy(to, word, W);
    }

    Line& line(int row) { return lines_[order_[row]]; }
    const Line& line(int row) const { return lines_[order_[row]]; }
    void put_chars_wrapping(std::string_view text);

    // The cursor's line ends; at the last of the first `Rows` rows they scroll.
    template <int Rows>
    void new_line() {
        announce_line_end(row_);
        col_ = 0;
        if (row_ >= Rows - 1) {
            scroll<Rows>();
        } else {
            ++row_;
        }
    }

    // The top row's line leaves at the top and comes back blank at the
    // bottom. Scrolling moves the rows' places in `order_`, not their cells
    // (a scroll at every line end at the bottom of the screen).
    template <int Rows>
    void scroll() {
        const unsigned char top = order_[0];
        std::memmove(order_.data(), order_.data() + 1, Rows - 1);
        order_[Rows - 1] = top;
        lines_[top].cells.fill(' ');
        lines_[top].extent = 0;
        if (transcript_) transcript_->scrolled();
    }

    std::array<Line, kRows> lines_;
    std::array<unsigned char, kRows> order_;  // row -> its line in lines_
    int row_ = 0;
    int col_ = 0;
    Transcript* transcript_ = nullptr;
};

}  // namespace orbworks
