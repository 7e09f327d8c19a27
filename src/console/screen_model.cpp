/*
 * Keeps the screen as a grid of characters, with an extent for each row telling how far it has
 * been written, and reports line ends, scrolls and clears to an optional listener. put_char and
 * end_line scroll only the top kTextRows rows, their console_ counterparts all kRows; both pairs
 * move the same cursor.
 */
#include "console/screen_model.hpp"

namespace orbworks {

ScreenModel::ScreenModel() {
    for (auto& row : cells_) row.fill(' ');
}

std::string ScreenModel::row_text(int row) const {
    return std::string(cells_[row].begin(), cells_[row].end());
}

void ScreenModel::set_cell(int row, int col, unsigned char c) {
    cells_[row][col] = c;
    if (extent_[row] < col + 1) extent_[row] = col + 1;
}

void ScreenModel::announce_line_end(int row) {
    if (listener_) listener_->line_ended(*this, row);
}

void ScreenModel::scroll(int rows) {
    for (int r = 0; r + 1 < rows; ++r) {
        cells_[r] = cells_[r + 1];
        extent_[r] = extent_[r + 1];
    }
    cells_[rows - 1].fill(' ');
    extent_[rows - 1] = 0;
    if (listener_) listener_->scrolled();
}

void ScreenModel::scroll_text_area() { scroll(kTextRows); }

void ScreenModel::put_char(unsigned char c) {
    // The wrap waits for the next character: a row filled to its last column leaves col_ at
    // kColumns without scrolling.
    if (col_ == kColumns) end_line();
    set_cell(row_, col_, c);
    ++col_;
}

void ScreenModel::end_line() {
    announce_line_end(row_);
    col_ = 0;
    // The console_ functions may have left the cursor below the text area; it comes back to the
    // last text row.
    if (row_ >= kTextRows - 1) {
        scroll_text_area();
        row_ = kTextRows - 1;
    } else {
        ++row_;
    }
}

void ScreenModel::clear_text_area() {
    for (int r = 0; r < kTextRows; ++r) {
        cells_[r].fill(' ');
        extent_[r] = 0;
    }
    row_ = 0;
    col_ = 0;
    if (listener_) listener_->cleared();
}

void ScreenModel::console_put_char(unsigned char c) {
    if (col_ == kColumns) console_new_line();
    set_cell(row_, col_, c);
    ++col_;
}

void ScreenModel::console_new_line() {
    announce_line_end(row_);
    col_ = 0;
    if (row_ >= kRows - 1) {
        scroll(kRows);
    } else {
        ++row_;
    }
}

}  // namespace orbworks
