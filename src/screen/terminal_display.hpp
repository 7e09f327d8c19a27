// Shows the 80x25 screen model on a terminal, from its top-left corner, in
// the terminal's default colours. Each frame is compared with the last one
// shown and only the differences are written. A terminal of 24 lines shows
// a 24-line view of the 25 (see terminal_view). Produces bytes; writing them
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

// The fewest lines the program runs in: line 25 is rarely used, and many
// terminals open 24 lines high.
constexpr int kFewestRows = ScreenModel::kRows - 1;

// The screen as a terminal of `rows` lines shows it, row 0 at its top line.
// With 25 or more, all of it. With 24, lines 1 to 24 while line 25 is blank
// and the cursor is not on it; otherwise lines 2 to 25 (the function-key
// labels, a report on line 25), unless the cursor is on line 1, which
// stays in sight. Rows below the view are blank.
Frame terminal_view(const Frame& screen, int rows);

// The bytes that turn a terminal showing `last` into one showing `next`;
// without `last`, what the terminal shows is unknown and all is drawn.
std::string new_frame(const Frame* last, const Frame& next);

// The bytes that show `next` on a terminal of `columns` x `rows` whose
// contents are unknown (after a resize): every row is written over in
// place, with no clear and so no blank moment; lines below are erased.
std::string repaint(const Frame& next, int columns, int rows);

class TerminalDisplay {
public:
    // The terminal's size, at start and after every resize.
    void set_size(int columns, int rows);
    bool big_enough() const { return columns_ >= ScreenModel::kColumns && rows_ >= kFewestRows; }

    // The bytes that show `next`: its differences to the last frame, every
    // row written over after a resize, or the request for a bigger terminal.
    std::string present(const Frame& next);
    // The last frame again in full (after a resize, or after the terminal
    // was given back and taken again).
    std::string redraw();
    // The end of the program: the frame stays but for the function-key
    // labels, and the cursor goes to where the system's prompt follows.
    std::string finish(const Frame& next);

    // What a signal that ends the program writes: attributes and cursor
    // back, the system's prompt on a line of its own. The handler has no
    // state at hand, so the display keeps the right text ready: while the
    // terminal shows the function-key labels, the same after erasing them
    // (the cursor saved and put back around it).
    static constexpr const char* kLeaveText = "\x1b[m\x1b[?25h\r\n";
    static constexpr const char* kLeaveErasing24 =
        "\x1b[m\x1b"
        "7\x1b[24;1H\x1b[2K\x1b"
        "8\x1b[?25h\r\n";
    static constexpr const char* kLeaveErasing25 =
        "\x1b[m\x1b"
        "7\x1b[25;1H\x1b[2K\x1b"
        "8\x1b[?25h\r\n";
    // The one of them that fits what the terminal now shows.
    const char* leave_text() const { return leave_text_; }

private:
    int columns_ = ScreenModel::kColumns;
    int rows_ = ScreenModel::kRows;
    std::optional<Frame> shown_;  // what the terminal's rows show, when known
    bool drawn_ = false;          // something was drawn: no clear needed to draw again
    bool asking_ = false;         // the request for a bigger terminal is up
    Frame latest_;
    const char* leave_text_ = kLeaveText;
};

}  // namespace orbworks
