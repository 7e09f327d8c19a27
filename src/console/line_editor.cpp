// The line editor's keys and the entry as it stands on the screen: its
// characters start at a fixed place and may run over several lines.
#include "console/line_editor.hpp"

#include <algorithm>
#include <cstring>

namespace orbworks {
namespace {

constexpr int kColumns = ScreenModel::kColumns;

bool is_word_char(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Control characters that go into the entry as they are.
bool is_taken_control(unsigned char c) {
    switch (c) {
        case 1:
        case 4:
        case 15:
        case 16:
        case 17:
        case 19:  // ^A ^D ^O ^P ^Q ^S
        case 22:
        case 23:
        case 24:
        case 25:
        case 26:  // ^V to ^Z
            return true;
        default: return false;
    }
}

enum class Action {
    Character,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    WordLeft,
    WordRight,
    DeleteToEnd,
    Erase,
    ToggleInsert,
    Tab,
    Enter,
    Break,
    Nothing,
    SwitchInsertOff,
    Labels,
    Beep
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
            case keys::kF11:
            case keys::kF12: return Action::Nothing;
            default: return k.scan >= keys::kF1 && k.scan <= keys::kF10 ? Action::Nothing : Action::Beep;
        }
    }
    switch (k.ch) {
        case keys::kEnter: return Action::Enter;
        case keys::kCtrlC: return Action::Break;
        case keys::kBackspace: return Action::Backspace;
        case keys::kTab: return Action::Tab;
        case 29: return Action::Left;        // Ctrl+]
        case 28: return Action::Right;       // Ctrl+backslash
        case 11: return Action::Home;        // Ctrl+K
        case 14: return Action::End;         // Ctrl+N
        case 2: return Action::WordLeft;     // Ctrl+B
        case 6: return Action::WordRight;    // Ctrl+F
        case 5: return Action::DeleteToEnd;  // Ctrl+E
        case keys::kEsc:
        case 21: return Action::Erase;            // Esc, Ctrl+U
        case 18: return Action::ToggleInsert;     // Ctrl+R
        case 10: return Action::SwitchInsertOff;  // Ctrl+J does nothing else
        case 20: return Action::Labels;           // Ctrl+T
        default:
            if ((k.ch >= 32 && k.ch != 127) || is_taken_control(k.ch)) return Action::Character;
            return Action::Beep;
    }
}

bool switches_insert_off(Action a) {
    switch (a) {
        case Action::Left:
        case Action::Right:
        case Action::Home:
        case Action::End:
        case Action::WordLeft:
        case Action::WordRight:
        case Action::DeleteToEnd:
        case Action::Erase:
        case Action::Enter:
        case Action::SwitchInsertOff: return true;
        default: return false;
    }
}

// Where the cursor stands for entry index i; just past a full line the
// cursor waits in the pending wrap of that line rather than on the next.
void place(int origin, std::size_t i, std::size_t length, int& row, int& col) {
    int at = origin + static_cast<int>(i);
    if (i == length && i > 0 && at % kColumns == 0) {
        row = at / kColumns - 1;
        col = kColumns;
    } else {
        row = at / kColumns;
        col = at % kColumns;
    }
}

}  // namespace

LineEditor::LineEditor(ScreenModel& screen)
    : screen_(screen), origin_(screen.cursor_row() * kColumns + screen.cursor_col()) {}

void LineEditor::draw() {
    while (must_draw()) {  // the entry runs below line 24
        screen_.scroll_text_area();
        origin_ -= kColumns;
    }
    const int first_row = origin_ / kColumns;
    const int first_col = origin_ % kColumns;
    const int span = static_cast<int>(std::max(length_, reach_));
    const int length = static_cast<int>(length_);
    if (first_col + span < kColumns) [[likely]] {
        // Most entries stay short of the line's end: the lines below are not
        // touched, and the cursor is on the same line.
        for (int i = 0; i < span; ++i) {
            screen_.set_cell(first_row, first_col + i, i < length ? static_cast<unsigned char>(text_[i]) : ' ');
        }
        screen_.set_extent(first_row, first_col + length);
        screen_.set_cursor(first_row, first_col + static_cast<int>(cursor_));
        reach_ = length_;
        return;
    }
    // Line by line: the entry's characters, blanks as far as it reached
    // since it was last drawn, and how far the line is now written.
    const int end = origin_ + length;
    const int reached = origin_ + span;
    const int last_row = std::min(reached / kColumns, ScreenModel::kTextRows - 1);
    for (int r = first_row; r <= last_row; ++r) {
        const int line = r * kColumns;
        const int from = std::max(origin_, line);
        const int to = std::min(reached, line + kColumns);
        for (int at = from; at < to; ++at) {
            screen_.set_cell(r, at - line, at < end ? static_cast<unsigned char>(text_[at - origin_]) : ' ');
        }
        screen_.set_extent(r, std::clamp(end - line, from - line, kColumns));
    }
    reach_ = length_;
    int row, col;
    place(origin_, cursor_, length_, row, col);
    screen_.set_cursor(row, col);
}

void LineEditor::finish() {
    cursor_ = length_;
    draw();  // the cursor at the entry's end, on its last line
    for (int r = origin_ / kColumns; r < screen_.cursor_row(); ++r) screen_.announce_line_end(r);
}

bool LineEditor::word_at(std::size_t i) const { return is_word_char(static_cast<unsigned char>(text_[i])); }

// A character at the cursor; false when the entry is full.
bool LineEditor::put_char(unsigned char c) {
    if (cursor_ < length_ && !insert_) {
        text_[cursor_++] = static_cast<char>(c);
        return true;
    }
    if (length_ == kMaxEntry) return false;
    std::memmove(text_ + cursor_ + 1, text_ + cursor_, length_ - cursor_);
    text_[cursor_++] = static_cast<char>(c);
    ++length_;
    return true;
}

void LineEditor::erase(std::size_t at, std::size_t n) {
    std::memmove(text_ + at, text_ + at + n, length_ - at - n);
    length_ -= n;
}

LineEditor::Next LineEditor::other_key(Key k) {
    const Next next = edit(k);
    reach_ = std::max(reach_, length_);
    return next;
}

LineEditor::Next LineEditor::edit(Key k) {
    const Action action = action_of(k);
    if (switches_insert_off(action)) insert_ = false;
    switch (action) {
        case Action::Character: return put_char(k.ch) ? Next::Edit : Next::Beep;
        case Action::Backspace:
            if (cursor_ > 0)
                erase(--cursor_, 1);
            else if (length_ > 0)
                erase(0, 1);
            break;
        case Action::Delete:
            if (cursor_ < length_) erase(cursor_, 1);
            break;
        case Action::Left:
            if (cursor_ > 0) --cursor_;
            break;
        case Action::Right:
            if (cursor_ == length_) return put_char(' ') ? Next::Edit : Next::Beep;
            ++cursor_;
            break;
        case Action::Home: cursor_ = 0; break;
        case Action::End: cursor_ = length_; break;
        case Action::WordLeft:
            while (cursor_ > 0 && !word_at(cursor_ - 1)) --cursor_;
            while (cursor_ > 0 && word_at(cursor_ - 1)) --cursor_;
            break;
        case Action::WordRight:
            while (cursor_ < length_ && word_at(cursor_)) ++cursor_;
            while (cursor_ < length_ && !word_at(cursor_)) ++cursor_;
            break;
        case Action::DeleteToEnd: length_ = cursor_; break;
        case Action::Erase:
            length_ = 0;
            cursor_ = 0;
            break;
        case Action::ToggleInsert: insert_ = !insert_; break;
        case Action::Tab:
            // Blanks as character keys write them, up to the next multiple
            // of 8; one that the full entry does not take beeps and ends it.
            do {
                if (!put_char(' ')) return Next::Beep;
            } while (cursor_ % 8 != 0);
            break;
        case Action::Enter: return Next::Done;
        case Action::Break: return Next::Break;
        case Action::Labels: return Next::Labels;
        case Action::Beep: return Next::Beep;
        case Action::Nothing:
        case Action::SwitchInsertOff: break;
    }
    return Next::Edit;
}

}  // namespace orbworks
