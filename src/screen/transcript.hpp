// A plain transcript of the screen: every line that ends is written out with
// "\n"; a clear screen writes nothing. Stream mode shows the screen this way.
#pragma once

#include <string>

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

    std::string& text() { return text_; }

private:
    void write_row(const ScreenModel& screen, int row, int upto);

    std::string text_;
    int partial_row_ = -1;  // the row whose start was already written
    int partial_count_ = 0;
};

}  // namespace orbworks
