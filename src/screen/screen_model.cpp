#include "screen/screen_model.hpp"

#include <algorithm>
#include <cstring>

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
    // The rows lie one after the other: one move shifts them all up.
    std::memmove(cells_[0].data(), cells_[1].data(), static_cast<std::size_t>(rows - 1) * kColumns);
    std::memmove(extent_.data(), extent_.data() + 1, static_cast<std::size_t>(rows - 1) * sizeof extent_[0]);
    cells_[rows - 1].fill(' ');
    extent_[rows - 1] = 0;
    if (listener_) listener_->scrolled();
}

void ScreenModel::scroll_text_area() { scroll(kTextRows); }

void ScreenModel::put_char(unsigned char c) {
    if (col_ == kColumns) end_line();
    set_cell(row_, col_, c);
    ++col_;
}

void ScreenModel::put_chars(std::string_view text) {
    while (!text.empty()) {
        if (col_ == kColumns) end_line();
        const std::size_t n = std::min(text.size(), static_cast<std::size_t>(kColumns - col_));
        std::memcpy(cells_[row_].data() + col_, text.data(), n);
        col_ += static_cast<int>(n);
        if (extent_[row_] < col_) extent_[row_] = col_;
        text.remove_prefix(n);
    }
}

void ScreenModel::end_line() {
    announce_line_end(row_);
    col_ = 0;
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
