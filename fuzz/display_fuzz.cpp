// The renderer under any run of screen changes, presents and resizes: after
// every present the terminal shows exactly the view of the screen that its
// size calls for (all 25 lines, or 24 of them), with the cursor in place,
// having scrolled nothing; a terminal too small shows the request for a
// bigger one, also without scrolling.
//
// Input bytes, step by step: an operation byte, then its operands.
//   op % 4 == 0  resize: columns (1 + b % 130), lines (1 + b % 40)
//   op % 4 == 1  a run of one character: row, column, length, the byte
//   op % 4 == 2  the cursor: row, column (0 to 80)
//   op % 4 == 3  present
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_check.hpp"
#include "screen/code_page.hpp"
#include "screen/terminal_display.hpp"
#include "terminal_emulator.hpp"

using namespace orbworks;
using orbworks::testing::TerminalEmulator;

namespace {

// The lines a terminal of `lines` must show for `screen`; those below the
// screen are blank.
std::string expected_rows(const Frame& screen, int lines) {
    const Frame view = terminal_view(screen, lines);
    std::string out;
    for (int r = 0; r < lines; ++r) {
        std::string line;
        for (int c = 0; r < ScreenModel::kRows && c < ScreenModel::kColumns; ++c) {
            line += cp437_to_utf8(view.cells[r][c]);
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + '\n';
    }
    return out;
}

void check_shows(const TerminalEmulator& term, const TerminalDisplay& display, const Frame& screen, int lines) {
    FUZZ_CHECK(term.scrolls() == 0);
    if (!display.big_enough()) return;
    FUZZ_CHECK(term.rows(0, lines) == expected_rows(screen, lines));
    const Frame view = terminal_view(screen, lines);
    FUZZ_CHECK(term.cursor_row() == view.cursor_row);
    FUZZ_CHECK(term.cursor_col() == std::min(view.cursor_col, ScreenModel::kColumns - 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Frame screen;
    for (auto& row : screen.cells) row.fill(' ');
    Frame presented = screen;  // a redraw shows the last frame presented
    int columns = 80, lines = 25;
    TerminalDisplay display;
    display.set_size(columns, lines);
    auto term = std::make_unique<TerminalEmulator>(columns, lines);
    std::size_t at = 0;
    const auto next = [&]() -> int { return at < size ? data[at++] : 0; };
    while (at < size) {
        switch (next() % 4) {
            case 0:
                columns = 1 + next() % 130;
                lines = 1 + next() % 40;
                display.set_size(columns, lines);
                term = std::make_unique<TerminalEmulator>(columns, lines);
                term->apply(display.redraw());
                check_shows(*term, display, presented, lines);
                break;
            case 1: {
                const int row = next() % ScreenModel::kRows;
                const int col = next() % ScreenModel::kColumns;
                const int length = next() % (ScreenModel::kColumns + 1);
                const auto c = static_cast<unsigned char>(next());
                for (int k = col; k < std::min(col + length, ScreenModel::kColumns); ++k) screen.cells[row][k] = c;
                break;
            }
            case 2:
                screen.cursor_row = next() % ScreenModel::kRows;
                screen.cursor_col = next() % (ScreenModel::kColumns + 1);
                break;
            default:
                term->apply(display.present(screen));
                presented = screen;
                check_shows(*term, display, screen, lines);
                break;
        }
    }
    term->apply(display.finish(screen));
    return 0;
}
