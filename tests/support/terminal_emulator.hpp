// Just enough of a terminal to apply what the display writes: text (UTF-8,
// one character a cell), cursor moves, erasing, the cursor waiting at the
// end of a full line, and scrolling at the last line. Anything else it is
// sent, or a move off the screen, throws std::runtime_error. Counts the
// full clears and the scrolls.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orbworks::testing {

class TerminalEmulator {
public:
    // A new terminal shows '#' everywhere: what it showed before is unknown.
    TerminalEmulator(int columns, int lines) : columns_(columns) { resize(lines); }

    void apply(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c == 0x1b) {
                const std::size_t end = bytes.find_first_of("HJKlhm", i + 2);
                if (i + 1 >= bytes.size() || bytes[i + 1] != '[' || end == std::string_view::npos) {
                    throw std::runtime_error("an escape sequence this terminal does not know");
                }
                control(bytes.substr(i + 2, end - i - 2), bytes[end]);
                i = end + 1;
            } else if (c == '\r') {
                col_ = 0;
                ++i;
            } else if (c == '\n') {
                new_line();
                ++i;
            } else if (c == '\a') {
                ++i;
            } else if (c < 0x20 || c == 0x7f) {
                throw std::runtime_error("a control character written as text");
            } else {
                const std::size_t length = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
                if (col_ == columns_) {  // the wrap that was waiting
                    col_ = 0;
                    new_line();
                }
                grid_[row_][col_++] = std::string(bytes.substr(i, length));
                i += length;
            }
        }
    }

    // A new height: every line shows what any terminal might guess.
    void resize(int lines) {
        grid_.assign(static_cast<std::size_t>(lines), std::vector<std::string>(columns_, "#"));
        row_ = std::min(row_, lines - 1);
    }

    // Lines FIRST to LAST (0-based, LAST excluded) without trailing blanks,
    // each ended by a newline.
    std::string rows(int first, int last) const {
        std::string out;
        for (int r = first; r < last; ++r) {
            int end = columns_;
            while (end > 0 && grid_[r][end - 1] == " ") --end;
            for (int c = 0; c < end; ++c) out += grid_[r][c];
            out += '\n';
        }
        return out;
    }
    int cursor_row() const { return row_; }
    int cursor_col() const { return col_; }
    int clears() const { return clears_; }
    int scrolls() const { return scrolls_; }

private:
    void control(std::string_view args, char final) {
        const auto number = [](std::string_view text) {
            int n = 0;
            for (char d : text) {
                if (d < '0' || d > '9') throw std::runtime_error("a parameter that is not a number");
                n = n * 10 + (d - '0');
            }
            return n;
        };
        const int lines = static_cast<int>(grid_.size());
        switch (final) {
            case 'H': {
                const std::size_t semi = args.find(';');
                row_ = args.empty() ? 0 : number(args.substr(0, semi)) - 1;
                col_ = args.empty() ? 0 : number(args.substr(semi + 1)) - 1;
                if (row_ < 0 || row_ >= lines || col_ < 0 || col_ >= columns_) {
                    throw std::runtime_error("a cursor move off the screen");
                }
                break;
            }
            case 'K': erase(row_, col_); break;
            case 'J':
                if (args == "2") {
                    ++clears_;
                    for (int r = 0; r < lines; ++r) erase(r, 0);
                } else {
                    erase(row_, col_);
                    for (int r = row_ + 1; r < lines; ++r) erase(r, 0);
                }
                break;
            default:  // the attributes and the cursor's visibility: nothing to keep
                break;
        }
    }
    void erase(int row, int from) {
        for (int c = from; c < columns_; ++c) grid_[row][c] = " ";
    }
    void new_line() {
        if (row_ + 1 < static_cast<int>(grid_.size())) {
            ++row_;
            return;
        }
        grid_.erase(grid_.begin());
        grid_.emplace_back(columns_, " ");
        ++scrolls_;
    }

    int columns_;
    std::vector<std::vector<std::string>> grid_;
    int row_ = 0, col_ = 0, clears_ = 0, scrolls_ = 0;
};

}  // namespace orbworks::testing
