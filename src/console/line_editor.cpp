// The line editor of a prompted entry: echo from the cursor, overwrite and
// insert mode, the editing keys, and at most 255 characters.
#include <algorithm>
#include <string>

#include "console/console.hpp"

namespace orbworks {
namespace {

constexpr std::size_t kMaxEntry = 255;
constexpr int kColumns = ScreenModel::kColumns;

bool is_word_char(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Control characters that go into the entry as they are.
bool is_taken_control(unsigned char c) {
    switch (c) {
        case 1: case 4: case 15: case 16: case 17: case 19:  // ^A ^D ^O ^P ^Q ^S
        case 22: case 23: case 24: case 25: case 26:         // ^V to ^Z
            return true;
        default:
            return false;
    }
}

// The entry as it stands on the screen: its characters start at a fixed
// place (row * 80 + column) and may run over several lines.
class EntryView {
public:
    EntryView(ScreenModel& screen)
        : screen_(screen), origin_(screen.cursor_row() * kColumns + screen.cursor_col()) {}

    int first_row() const { return origin_ / kColumns; }

    // Where the cursor stands for entry index i; just past a full line the
    // cursor waits in the pending wrap of that line rather than on the next.
    void place(std::size_t i, std::size_t length, int& row, int& col) const {
        int at = origin_ + static_cast<int>(i);
        if (i == length && i > 0 && at % kColumns == 0) {
            row = at / kColumns - 1;
            col = kColumns;
        } else {
            row = at / kColumns;
            col = at % kColumns;
        }
    }

    void draw(const std::string& text, std::size_t cursor) {
        int row, col;
        place(text.size(), text.size(), row, col);
        while (row >= ScreenModel::kTextRows) {  // the entry runs below line 24
            screen_.scroll_text_area();
            origin_ -= kColumns;
            --row;
        }
        const std::size_t span = std::max(text.size(), drawn_);
        for (std::size_t i = 0; i < span; ++i) {
            int at = origin_ + static_cast<int>(i);
            if (at / kColumns >= ScreenModel::kTextRows) break;
            screen_.set_cell(at / kColumns, at % kColumns,
                             i < text.size() ? static_cast<unsigned char>(text[i]) : ' ');
        }
        const int end = origin_ + static_cast<int>(text.size());
        const int last_row = std::min((origin_ + static_cast<int>(span)) / kColumns, ScreenModel::kTextRows - 1);
        for (int r = first_row(); r <= last_row; ++r) {
            int extent = std::clamp(end - r * kColumns, 0, kColumns);
            if (r == first_row()) extent = std::max(extent, origin_ % kColumns);
            screen_.set_extent(r, extent);
        }
        drawn_ = text.size();
        place(cursor, text.size(), row, col);
        screen_.set_cursor(row, col);
    }

    // Enter: the lines of the entry end, the cursor goes to the next line.
    void finish(const std::string& text) {
        int row, col;
        place(text.size(), text.size(), row, col);
        for (int r = first_row(); r < row; ++r) screen_.announce_line_end(r);
        screen_.set_cursor(row, col);
    }

private:
    ScreenModel& screen_;
    int origin_;
    std::size_t drawn_ = 0;
};


enum class Action {
    Character, Backspace, Delete, Left, Right, Home, End, WordLeft, WordRight, DeleteToEnd,
    Erase, ToggleInsert, Tab, Enter, Break, Nothing, SwitchInsertOff, Labels, Beep
};

// What a key does in an entry; Ctrl-letter alternatives do what their keys do.
Action action_of(Key k) {
    if (k.is_extended()) {
        switch (k.scan) {
            case keys::kLeft: return Action::Left;
            case keys::kRight: return Action::Right;
            case keys::kHome: return Action::Home;
            case keys::kEnd: return Action::End;
            case keys::kCtrlLeft: return Action::WordLeft;
            case keys::kCtrlRight: return Action::WordRight;
            case keys::kCtrlEnd: return Action::DeleteToEnd;
            case keys::kIns: return Action::ToggleInsert;
            case keys::kDel: return Action::Delete;
            case keys::kF11: case keys::kF12: return Action::Nothing;
            default:
                return k.scan >= keys::kF1 && k.scan <= keys::kF10 ? Action::Nothing : Action::Beep;
        }
    }
    switch (k.ch) {
        case keys::kEnter: return Action::Enter;
        case keys::kCtrlC: return Action::Break;
        case keys::kBackspace: return Action::Backspace;
        case keys::kTab: return Action::Tab;
        case 29: return Action::Left;         // Ctrl+]
        case 28: return Action::Right;        // Ctrl+backslash
        case 11: return Action::Home;         // Ctrl+K
        case 14: return Action::End;          // Ctrl+N
        case 2: return Action::WordLeft;      // Ctrl+B
        case 6: return Action::WordRight;     // Ctrl+F
        case 5: return Action::DeleteToEnd;   // Ctrl+E
        case keys::kEsc: case 21: return Action::Erase;  // Esc, Ctrl+U
        case 18: return Action::ToggleInsert;  // Ctrl+R
        case 10: return Action::SwitchInsertOff;  // Ctrl+J does nothing else
        case 20: return Action::Labels;        // Ctrl+T
        default:
            if ((k.ch >= 32 && k.ch != 127) || is_taken_control(k.ch)) return Action::Character;
            return Action::Beep;
    }
}

bool switches_insert_off(Action a) {
    switch (a) {
        case Action::Left: case Action::Right: case Action::Home: case Action::End:
        case Action::WordLeft: case Action::WordRight: case Action::DeleteToEnd:
        case Action::Erase: case Action::Enter: case Action::SwitchInsertOff:
            return true;
        default:
            return false;
    }
}

}  // namespace

void Console::toggle_label_line() {
    // The function-key labels are all empty: only the key numbers show.
    labels_shown_ = !labels_shown_;
    const int row = ScreenModel::kRows - 1;
    for (int col = 0; col < kColumns; ++col) screen_.set_cell(row, col, ' ');
    if (labels_shown_) {
        for (int k = 1; k <= 10; ++k) {
            std::string number = std::to_string(k);
            for (std::size_t i = 0; i < number.size(); ++i) {
                screen_.set_cell(row, (k - 1) * 8 + static_cast<int>(i), static_cast<unsigned char>(number[i]));
            }
        }
    }
}

std::string Console::edit_entry() {
    EntryView view(screen_);
    std::string text;
    std::size_t cursor = 0;
    bool insert = false;
    auto word_at = [&](std::size_t i) { return is_word_char(static_cast<unsigned char>(text[i])); };

    // A character at the cursor; false (and a beep) when the entry is full.
    auto put_char = [&](unsigned char c) {
        if (cursor < text.size() && !insert) {
            text[cursor++] = static_cast<char>(c);
        } else if (text.size() < kMaxEntry) {
            text.insert(cursor++, 1, static_cast<char>(c));
        } else {
            host_.beep();
            return false;
        }
        return true;
    };

    for (;;) {
        view.draw(text, cursor);
        Key k;
        if (!next_key(k)) {
            if (text.empty()) throw InputEnded{};
            break;  // the last line of the input, without its line end
        }
        const Action action = action_of(k);
        if (switches_insert_off(action)) insert = false;
        if (action == Action::Enter) break;
        switch (action) {
            case Action::Character: put_char(k.ch); break;
            case Action::Backspace:
                if (cursor > 0) text.erase(--cursor, 1);
                else if (!text.empty()) text.erase(0, 1);
                break;
            case Action::Delete: if (cursor < text.size()) text.erase(cursor, 1); break;
            case Action::Left: if (cursor > 0) --cursor; break;
            case Action::Right: if (cursor == text.size()) put_char(' '); else ++cursor; break;
            case Action::Home: cursor = 0; break;
            case Action::End: cursor = text.size(); break;
            case Action::WordLeft:
                while (cursor > 0 && !word_at(cursor - 1)) --cursor;
                while (cursor > 0 && word_at(cursor - 1)) --cursor;
                break;
            case Action::WordRight:
                while (cursor < text.size() && word_at(cursor)) ++cursor;
                while (cursor < text.size() && !word_at(cursor)) ++cursor;
                break;
            case Action::DeleteToEnd: text.erase(cursor); break;
            case Action::Erase: text.clear(); cursor = 0; break;
            case Action::ToggleInsert: insert = !insert; break;
            case Action::Tab:
                // Blanks as character keys write them, up to the next multiple
                // of 8; one that the full entry does not take beeps and ends it.
                while (put_char(' ') && cursor % 8 != 0) {
                }
                break;
            case Action::Break: break_stop();
            case Action::Labels: toggle_label_line(); break;
            case Action::Beep: host_.beep(); break;
            case Action::Nothing: case Action::SwitchInsertOff: case Action::Enter: break;
        }
    }
    view.draw(text, text.size());
    view.finish(text);
    if (echo_) {
        for (char c : text) printer_.put(static_cast<unsigned char>(c));
    }
    screen_end_line();
    return text;
}

}  // namespace orbworks
