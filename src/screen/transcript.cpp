#include "screen/transcript.hpp"

#include <algorithm>

namespace orbworks {

void Transcript::write_row(const ScreenModel& screen, int row, int upto) {
    const int from = row == partial_row_ ? partial_count_ : 0;
    if (upto > from) text_.append(reinterpret_cast<const char*>(screen.row_cells(row)) + from, static_cast<std::size_t>(upto - from));
}

void Transcript::line_ended(const ScreenModel& screen, int row) {
    write_row(screen, row, screen.extent(row));
    text_ += '\n';
    if (row == partial_row_) partial_row_ = -1;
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
        text_ += '\n';
        partial_row_ = -1;
    }
}

}  // namespace orbworks
