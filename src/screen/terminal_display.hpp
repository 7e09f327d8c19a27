// Shows the 80x25 screen model on a terminal, from its top-left corner, in
// the terminal's default colours. Each frame is compared with the last one
// shown and only the differences are written. Produces bytes; writing them
// is the caller's job.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "screen/screen_model.hpp"

namespace orbworks {

// What the terminal shows: the cells (code page 437 bytes) and the cursor.
struct Frame {
    std::array<std::array<unsigned char, ScreenModel::kColumns>, ScreenModel::kRows> cells{};
    int cursor_row = 0;
    int cursor_col = 0;  // 0 to 80; 80 shows in the last column

    static Frame of(const ScreenModel& screen);
    bool operator==(const Frame&) const = default;
};

// The bytes that turn a terminal showing `last` into one showing `next`;
// without `last`, what the terminal shows is unknown and all is drawn.
std::string new_frame(const Frame* last, const Frame& next);

class TerminalDisplay {
public:
    // The terminal's size, at start and after every resize.
    void set_size(int columns, int rows);
    bool big_enough() const { return columns_ >= ScreenModel::kColumns && rows_ >= ScreenModel::kRows; }

    // The bytes that show `next`: its differences to the last frame, all of
    // it after a resize, or the request for a bigger terminal.
    std::string present(const Frame& next);
    // The last frame again in full (after the terminal was given back and taken again).
    std::string redraw();
    // The end of the program: the frame stays, the cursor goes to where the
    // system's prompt follows.
    std::string finish(const Frame& next);

    // What a signal that ends the program writes (no state at hand then).
    static constexpr const char* kLeaveText = "\x1b[m\x1b[?25h\r\n";

private:
    int columns_ = ScreenModel::kColumns;
    int rows_ = ScreenModel::kRows;
    std::optional<Frame> shown_;  // what the terminal shows, when known
    bool asking_ = false;         // the request for a bigger terminal is up
    Frame latest_;
};

}  // namespace orbworks
