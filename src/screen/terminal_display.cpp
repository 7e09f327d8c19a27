#include "screen/terminal_display.hpp"

#include <algorithm>

#include "screen/code_page.hpp"
#include "screen/size_notice.hpp"

namespace orbworks {
namespace {

constexpr int kColumns = ScreenModel::kColumns;
constexpr int kRows = ScreenModel::kRows;
// Unchanged cells between two changes are written over rather than jumped,
// when that is shorter than a cursor move.
constexpr int kJoinGap = 6;

constexpr const char* kHideCursor = "\x1b[?25l";
constexpr const char* kShowCursor = "\x1b[?25h";
constexpr const char* kEraseToEnd = "\x1b[K";

void move_to(std::string& out, int row, int col) {
    out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
}

void put_cells(std::string& out, const Frame& f, int row, int from, int to) {
    for (int c = from; c < to; ++c) out += cp437_to_utf8(f.cells[row][c]);
}

void place_cursor(std::string& out, const Frame& f) {
    move_to(out, f.cursor_row, f.cursor_col < kColumns ? f.cursor_col : kColumns - 1);
}

bool blank(unsigned char c) { return c == ' ' || c == 0; }

// The column from which the row is blank to its end.
int blank_from(const Frame& f, int row) {
    int end = kColumns;
    while (end > 0 && blank(f.cells[row][end - 1])) --end;
    return end;
}

// One row of `next` over the same row of `last`.
void diff_row(std::string& out, const Frame& last, const Frame& next, int row) {
    const auto& was = last.cells[row];
    const auto& now = next.cells[row];
    // A blank end where something stood is erased in one go.
    const int tail = blank_from(next, row);
    const bool erase_tail = blank_from(last, row) > tail && kColumns - tail > 3;
    const int limit = erase_tail ? tail : kColumns;
    int col = 0;
    while (col < limit) {
        if (was[col] == now[col]) {
            ++col;
            continue;
        }
        int end = col + 1;  // the run of changes, joined over short gaps
        for (int k = end; k < limit; ++k) {
            if (was[k] != now[k]) {
                if (k - end > kJoinGap) break;
                end = k + 1;
            }
        }
        move_to(out, row, col);
        put_cells(out, next, row, col, end);
        col = end;
    }
    if (erase_tail) {
        move_to(out, row, tail);
        out += kEraseToEnd;
    }
}

// Writes rows [0, rows) of `next` over whatever they showed.
void write_rows_over(std::string& out, const Frame& next, int columns, int rows) {
    for (int r = 0; r < rows; ++r) {
        const int end = blank_from(next, r);
        move_to(out, r, 0);
        put_cells(out, next, r, 0, end);
        // At column 80 of an 80-column line the cursor waits to wrap, and an
        // erase there would take the last character.
        if (end < columns) out += kEraseToEnd;
    }
}

// True when the 24-line view must show line 25.
bool needs_last_line(const Frame& f) {
    if (f.cursor_row == 0) return false;  // the cursor's line wins over line 25
    return f.cursor_row == kRows - 1 || blank_from(f, kRows - 1) > 0;
}

// Away from the cursor, line 25 can hold only the function-key labels; a
// signal that ends the program erases them where the terminal shows them.
const char* leave_text_for(const Frame& screen, int rows) {
    const int last = kRows - 1;
    if (screen.cursor_row == last || blank_from(screen, last) == 0) return TerminalDisplay::kLeaveText;
    if (rows >= kRows) return TerminalDisplay::kLeaveErasing25;
    return needs_last_line(screen) ? TerminalDisplay::kLeaveErasing24 : TerminalDisplay::kLeaveText;
}

}  // namespace

Frame Frame::of(const ScreenModel& screen) {
    Frame f;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) f.cells[r][c] = screen.cell(r, c);
    }
    f.cursor_row = screen.cursor_row();
    f.cursor_col = screen.cursor_col();
    return f;
}

Frame terminal_view(const Frame& screen, int rows) {
    if (rows >= kRows) return screen;
    const int first = needs_last_line(screen) ? 1 : 0;
    Frame view;
    for (int r = 0; r < kFewestRows; ++r) view.cells[r] = screen.cells[r + first];
    view.cells[kRows - 1].fill(' ');  // below the terminal's last line
    view.cursor_row = screen.cursor_row - first;
    view.cursor_col = screen.cursor_col;
    return view;
}

std::string new_frame(const Frame* last, const Frame& next) {
    std::string out;
    if (!last) {
        out += "\x1b[m\x1b[H\x1b[2J";
        for (int r = 0; r < kRows; ++r) {
            const int end = blank_from(next, r);
            if (end == 0) continue;
            move_to(out, r, 0);
            put_cells(out, next, r, 0, end);
        }
    } else {
        for (int r = 0; r < kRows; ++r) diff_row(out, *last, next, r);
        if (out.empty() && last->cursor_row == next.cursor_row && last->cursor_col == next.cursor_col) return out;
    }
    if (!out.empty()) out = kHideCursor + out;
    place_cursor(out, next);
    out += kShowCursor;
    return out;
}

std::string repaint(const Frame& next, int columns, int rows) {
    std::string out = kHideCursor;
    out += "\x1b[m";
    const int drawn = std::min(rows, kRows);
    write_rows_over(out, next, columns, drawn);
    if (rows > drawn) {
        move_to(out, drawn, 0);
        out += "\x1b[J";  // erase below
    }
    place_cursor(out, next);
    out += kShowCursor;
    return out;
}

void TerminalDisplay::set_size(int columns, int rows) {
    if (columns == columns_ && rows == rows_) return;
    columns_ = columns;
    rows_ = rows;
    shown_.reset();  // a resize may have moved or cut what was shown
    asking_ = false;
}

std::string TerminalDisplay::present(const Frame& next) {
    latest_ = next;
    if (!big_enough()) {
        leave_text_ = kLeaveText;
        if (asking_) return {};
        asking_ = true;
        drawn_ = true;
        return size_notice(columns_, rows_);
    }
    asking_ = false;
    const Frame view = terminal_view(next, rows_);
    std::string out = shown_   ? new_frame(&*shown_, view)
                      : drawn_ ? repaint(view, columns_, rows_)
                               : new_frame(nullptr, view);
    shown_ = view;
    drawn_ = true;
    leave_text_ = leave_text_for(next, rows_);
    return out;
}

std::string TerminalDisplay::redraw() {
    shown_.reset();
    asking_ = false;
    return present(latest_);
}

std::string TerminalDisplay::finish(const Frame& next) {
    if (!big_enough()) return kLeaveText;
    // Away from the cursor, line 25 can hold only the function-key labels,
    // which belong to the program and go with it.
    Frame last = next;
    if (last.cursor_row != kRows - 1) last.cells[kRows - 1].fill(' ');
    std::string out = present(last);
    // The system's prompt follows at the cursor, on a line of its own.
    if (last.cursor_col > 0) {
        place_cursor(out, *shown_);
        out += "\r\n";
    }
    out += "\x1b[m";
    out += kShowCursor;
    return out;
}

}  // namespace orbworks
