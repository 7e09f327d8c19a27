// A plain transcript of the screen: every line that ends is written out with
// "\n"; a clear screen writes nothing. Stream mode shows the screen this way.
// The screen model writes it directly as its lines end and scroll.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace orbworks {

class ScreenModel;

// Where a transcript goes when it has grown to its flush size.
class TranscriptSink {
public:
    virtual ~TranscriptSink() = default;
    virtual void write_out(std::string_view text) = 0;
};

class Transcript {
public:
    static constexpr int kColumns = 80;  // the screen's width

    // The screen's row ended: its first `extent` characters and "\n". The
    // row is copied whole, a fixed size without a call, and its extent
    // counted: with the item copies of the screen model, a tenth of the
    // screen session's time (bench/README.md).
    void line_ended(int row, const unsigned char* cells, int extent) {
        if (capacity_ - size_ < kRowRoom) [[unlikely]]
            make_room();
        if (row == partial_row_) [[unlikely]] {
            end_partial(cells, extent);
            return;
        }
        char* at = text_.get() + size_;
        std::memcpy(at, cells, kColumns);
        at[extent] = '\n';
        size_ += static_cast<std::size_t>(extent) + 1;
    }
    // The screen's rows moved up one.
    void scrolled() { --partial_row_; }
    void cleared() { partial_row_ = kNoRow; }

    // Before a wait: write the start of the cursor's line (a prompt) so far.
    void write_partial(const ScreenModel& screen);
    // Whether the start of this row has been written (a prompt, before a wait).
    bool wrote_start_of(int row) const { return row == partial_row_; }
    // At the end of the program: the cursor's line, if anything stands on it.
    void write_last(const ScreenModel& screen);

    // What has been written and not yet taken.
    std::string_view text() const { return {text_.get(), size_}; }
    // The first `n` bytes are taken (written out).
    void take(std::size_t n);
    // Once the text reaches `size`, that much goes to the sink and is
    // taken: the store never grows past that and a line.
    void flush_to(TranscriptSink* sink, std::size_t size);

private:
    static constexpr std::size_t kRowRoom = kColumns + 1;  // a row and its "\n"
    // Far below any row, so that scrolling may count it down unchecked.
    static constexpr int kNoRow = -(1 << 30);

    // Room for this much text before the store grows.
    void reserve(std::size_t n);
    void write_row(const unsigned char* cells, int row, int upto);
    void end_partial(const unsigned char* cells, int extent);
    // Room for a whole row and its line end: a flush, or a larger store.
    [[gnu::noinline]] void make_room();

    // A plain store rather than a string: no checks per byte.
    std::unique_ptr<char[]> text_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    TranscriptSink* sink_ = nullptr;
    std::size_t flush_size_ = 0;
    int partial_row_ = kNoRow;  // the row whose start was already written
    int partial_count_ = 0;
};

}  // namespace orbworks
