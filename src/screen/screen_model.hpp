// The 80x25 text screen: cells, cursor and the few operations the output
// statements, the line editor and the system console use. It is the truth
// that every view (a terminal, a transcript, a test) shows.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orbworks {

class ScreenModel;

// Told when a screen line ends and when the screen scrolls, so that a plain
// transcript can be written from the model.
class ScreenListener {
public:
    virtual ~ScreenListener() = default;
    virtual void line_ended(const ScreenModel& screen, int row) = 0;
    virtual void scrolled() = 0;
    virtual void cleared() = 0;
};

class ScreenModel {
public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;
    static constexpr int kTextRows = 24;  // output never writes or scrolls the last line

    ScreenModel();

    void set_listener(ScreenListener* listener) { listener_ = listener; }

    unsigned char cell(int row, int col) const { return line(row).cells[col]; }
    // The row's 80 cells, in order.
    const unsigned char* row_cells(int row) const { return line(row).cells.data(); }
    // The row as 80 characters.
    std::string row_text(int row) const;
    // How far the row has been written: its characters up to this column count.
    int extent(int row) const { return line(row).extent; }
    int cursor_row() const { return row_; }
    // 0 to 80; 80 is the pending wrap after exactly 80 characters.
    int cursor_col() const { return col_; }

    // Output path: a character at the cursor (a pending wrap moves to the
    // next line first), and the end of a line; both scroll lines 1 to 24.
    void put_char(unsigned char c);
    // The same for each character of a text, in runs up to the end of a line.
    void put_chars(std::string_view text);
    void end_line();
    void clear_text_area();

    // The system console (fatal reports): may reach the last line and scroll all 25.
    void console_put_char(unsigned char c);
    void console_new_line();

    // Direct cell access for the line editor and the label line.
    void set_cell(int row, int col, unsigned char c);
    void set_extent(int row, int extent) { line(row).extent = extent; }
    void set_cursor(int row, int col) {
        row_ = row;
        col_ = col;
    }
    void scroll_text_area();
    void announce_line_end(int row);

private:
    // A screen line's cells and how far it has been written.
    struct Line {
        std::array<unsigned char, kColumns> cells;
        int extent;
    };

    Line& line(int row) { return lines_[order_[row]]; }
    const Line& line(int row) const { return lines_[order_[row]]; }
    void scroll(int rows);

    // Scrolling moves the rows' places in `order_`, not their cells.
    std::array<Line, kRows> lines_;
    std::array<unsigned char, kRows> order_;  // row -> its line in lines_
    int row_ = 0;
    int col_ = 0;
    ScreenListener* listener_ = nullptr;
};

}  // namespace orbworks
