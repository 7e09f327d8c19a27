// A plain transcript of the screen: every line that ends is written out with
// "\n"; a clear screen writes nothing. Stream mode shows the screen this way.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "screen/screen_model.hpp"

namespace orbworks {

class Transcript : public ScreenListener {
public:
    void line_ended(const ScreenModel& screen, int row) override;
    void scrolled() override;
    void cleared() override;

    // Before a wait: write the start of the cursor's line (a prompt) so far.
    void write_partial(const ScreenModel& screen);
    // At the end of the program: the cursor's line, if anything stands on it.
    void write_last(const ScreenModel& screen);

    // What has been written and not yet taken.
    std::string_view text() const { return {text_.get(), size_}; }
    // The first `n` bytes are taken (written out).
    void take(std::size_t n);
    // Room for this much text before the store grows.
    void reserve(std::size_t n);

private:
    void write_row(const ScreenModel& screen, int row, int upto);
    // Room for a whole row and its line end at the end of the text.
    void make_room();
    [[gnu::noinline]] void grow();

    // A plain store rather than a string: a line end copies the row's 80
    // cells whole and counts only its extent, with no checks per byte.
    std::unique_ptr<char[]> text_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    int partial_row_ = -1;  // the row whose start was already written
    int partial_count_ = 0;
};

}  // namespace orbworks
