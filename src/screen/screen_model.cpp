#include "screen/screen_model.hpp"

#include <algorithm>
#include <cstring>

namespace orbworks {

namespace {
void blank(auto& line) {
    line.cells.fill(' ');
    line.extent = 0;
}
}  // namespace

ScreenModel::ScreenModel() {
    for (int r = 0; r < kRows; ++r) {
        blank(lines_[r]);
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
    if (l.extent < col + 1) l.extent = col + 1;
}

void ScreenModel::announce_line_end(int row) {
    if (listener_) listener_->line_ended(*this, row);
}

void ScreenModel::scroll(int rows) {
    // The top row's line leaves at the top and comes back blank at the bottom.
    const unsigned char top = order_[0];
    std::memmove(order_.data(), order_.data() + 1, static_cast<std::size_t>(rows - 1));
    order_[rows - 1] = top;
    blank(lines_[top]);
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
        Line& l = line(row_);
        std::memcpy(l.cells.data() + col_, text.data(), n);
        col_ += static_cast<int>(n);
        if (l.extent < col_) l.extent = col_;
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
    for (int r = 0; r < kTextRows; ++r) blank(line(r));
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
