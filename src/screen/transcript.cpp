#include "screen/transcript.hpp"

#include <algorithm>
#include <cstring>

namespace orbworks {

namespace {
constexpr std::size_t kRowRoom = ScreenModel::kColumns + 1;  // a row and its "\n"
}

void Transcript::reserve(std::size_t n) {
    n = std::max(n, size_ + kRowRoom);
    if (n <= capacity_) return;
    auto grown = std::make_unique<char[]>(n);
    if (size_) std::memcpy(grown.get(), text_.get(), size_);
    text_ = std::move(grown);
    capacity_ = n;
}

void Transcript::make_room() {
    if (capacity_ - size_ < kRowRoom) [[unlikely]]
        grow();
}

void Transcript::grow() { reserve(std::max<std::size_t>(2 * capacity_, 4096)); }

void Transcript::take(std::size_t n) {
    n = std::min(n, size_);
    if (n < size_) std::memmove(text_.get(), text_.get() + n, size_ - n);
    size_ -= n;
}

void Transcript::write_row(const ScreenModel& screen, int row, int upto) {
    const int from = row == partial_row_ ? partial_count_ : 0;
    if (upto <= from) return;
    make_room();
    // The whole row is copied (a fixed size, no call) and its end counted.
    std::memcpy(text_.get() + size_, screen.row_cells(row), ScreenModel::kColumns);
    if (from) std::memmove(text_.get() + size_, text_.get() + size_ + from, static_cast<std::size_t>(upto - from));
    size_ += static_cast<std::size_t>(upto - from);
}

void Transcript::line_ended(const ScreenModel& screen, int row) {
    make_room();
    const int upto = screen.extent(row);
    if (row == partial_row_) {
        write_row(screen, row, upto);
        partial_row_ = -1;
    } else {
        std::memcpy(text_.get() + size_, screen.row_cells(row), ScreenModel::kColumns);
        size_ += static_cast<std::size_t>(upto);
    }
    text_[size_++] = '\n';
}

void Transcript::scrolled() {
    if (partial_row_ >= 0) --partial_row_;
}

void Transcript::cleared() { partial_row_ = -1; }

void Transcript::write_partial(const ScreenModel& screen) {
    const int row = screen.cursor_row();
    const int col = std::min(screen.cursor_col(), ScreenModel::kColumns);
    const int from = row == partial_row_ ? partial_count_ : 0;
    if (col > from) {
        write_row(screen, row, col);
        partial_row_ = row;
        partial_count_ = col;
    }
}

void Transcript::write_last(const ScreenModel& screen) {
    const int row = screen.cursor_row();
    const int from = row == partial_row_ ? partial_count_ : 0;
    if (screen.extent(row) > from || from > 0) {
        write_row(screen, row, std::max(screen.extent(row), from));
        make_room();
        text_[size_++] = '\n';
        partial_row_ = -1;
    }
}

}  // namespace orbworks
