/*
 * Keeps the transcript's bytes in a growing store and hands them to a sink, where one is set, in
 * blocks of the flush size. A row goes in whole, or in two steps: write_partial puts in its start
 * and remembers row and count, and the row's end adds only the rest. Room for a row and its line
 * end is made before anything is appended.
 */
#include "screen/transcript.hpp"

#include <algorithm>

#include "screen/screen_model.hpp"

namespace orbworks {

void Transcript::reserve(std::size_t n) {
    // At least a row more than the present text, so even a small `n` leaves room for the next
    // append.
    n = std::max(n, size_ + kRowRoom);
    if (n <= capacity_) return;
    // Not zeroed: a page of the store is touched only when text reaches it.
    std::unique_ptr<char[]> grown(new char[n]);
    if (size_) std::memcpy(grown.get(), text_.get(), size_);
    text_ = std::move(grown);
    capacity_ = n;
}

void Transcript::flush_to(TranscriptSink* sink, std::size_t size) {
    sink_ = sink;
    flush_size_ = size;
    reserve(size + kRowRoom);
}

void Transcript::make_room() {
    if (sink_ && size_ >= flush_size_) {
        // Exactly the flush size goes, the rest waits for the next: a pipe
        // that holds that much takes the write whole, without a wait.
        sink_->write_out(text().substr(0, flush_size_));
        take(flush_size_);
    }
    if (capacity_ - size_ < kRowRoom) reserve(std::max<std::size_t>(2 * capacity_, 4096));
}

void Transcript::take(std::size_t n) {
    n = std::min(n, size_);
    if (n < size_) std::memmove(text_.get(), text_.get() + n, size_ - n);
    size_ -= n;
}

void Transcript::write_row(const unsigned char* cells, int row, int upto) {
    const int from = row == partial_row_ ? partial_count_ : 0;
    if (upto <= from) return;
    if (capacity_ - size_ < kRowRoom) make_room();
    std::memcpy(text_.get() + size_, cells + from, static_cast<std::size_t>(upto - from));
    size_ += static_cast<std::size_t>(upto - from);
}

void Transcript::end_partial(const unsigned char* cells, int extent) {
    // write_row looks at partial_row_ to skip what is already written, so the reset comes after
    // it. With 5 characters written and an extent of 12, cells 5 to 11 follow.
    write_row(cells, partial_row_, extent);
    partial_row_ = kNoRow;
    text_[size_++] = '\n';
}

void Transcript::write_partial(const ScreenModel& screen) {
    const int row = screen.cursor_row();
    const int col = std::min(screen.cursor_col(), kColumns);
    const int from = row == partial_row_ ? partial_count_ : 0;
    if (col > from) {
        write_row(screen.row_cells(row), row, col);
        partial_row_ = row;
        partial_count_ = col;
    }
}

void Transcript::write_last(const ScreenModel& screen) {
    const int row = screen.cursor_row();
    const int from = row == partial_row_ ? partial_count_ : 0;
    // A started row gets its line end even when nothing was added to it since.
    if (screen.extent(row) > from || from > 0) {
        write_row(screen.row_cells(row), row, std::max(screen.extent(row), from));
        if (capacity_ - size_ < kRowRoom) make_room();
        text_[size_++] = '\n';
        partial_row_ = kNoRow;
    }
}

}  // namespace orbworks
