/*
 * Holds the screen as rows of character cells, with a cursor at which text is written. A full row
 * leaves the cursor at kColumns, and the next character written ends the line first.
 */
#include "screen/screen_model.hpp"

#include <algorithm>

namespace orbworks {

ScreenModel::ScreenModel() {
    for (int r = 0; r < kRows; ++r) {
        lines_[r].cells.fill(' ');
        lines_[r].extent = 0;
        order_[r] = static_cast<unsigned char>(r);
    }
}

std::string ScreenModel::row_text(int row) const {
    const auto& cells = line(row).cells;
    return std::string(cells.begin(), cells.end());
}

void ScreenModel::set_cell(int row, int col, unsigned char c) {
    Line& l = line(row);
    l.cells[col] = c;
    // The extent only grows here: a write at column 4 makes it at least 5.
    if (l.extent < col + 1) l.extent = col + 1;
}

void ScreenModel::put_char(unsigned char c) {
    if (col_ == kColumns) end_line();
    set_cell(row_, col_, c);
    ++col_;
}

void ScreenModel::put_chars_wrapping(std::string_view text) {
    while (!text.empty()) {
        if (col_ == kColumns) end_line();
        // Takes what fits: five characters with three columns left go as 3, then 2 after end_line.
        const std::size_t n = std::min(text.size(), static_cast<std::size_t>(kColumns - col_));
        Line& l = line(row_);
        std::memcpy(l.cells.data() + col_, text.data(), n);
        col_ += static_cast<int>(n);
        if (l.extent < col_) l.extent = col_;
        text.remove_prefix(n);
    }
}

void ScreenModel::clear_text_area() {
    // Rows from kTextRows down keep their cells and extents.
    for (int r = 0; r < kTextRows; ++r) {
        line(r).cells.fill(' ');
        line(r).extent = 0;
    }
    row_ = 0;
    col_ = 0;
    if (transcript_) transcript_->cleared();
}

void ScreenModel::console_put_char(unsigned char c) {
    if (col_ == kColumns) console_new_line();
    set_cell(row_, col_, c);
    ++col_;
}

}  // namespace orbworks
