// The line editor of a prompted entry: echo from the cursor, overwrite and
// insert mode, the editing keys, and at most 255 characters. The console
// feeds it keys and acts on what it cannot do itself.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/keys.hpp"
#include "screen/screen_model.hpp"

namespace orbworks {

class LineEditor {
public:
    static constexpr std::size_t kMaxEntry = 255;

    // The entry starts at the screen's cursor.
    explicit LineEditor(ScreenModel& screen);

    // What the console does after a key.
    enum class Next { Edit, Done, Beep, Break, Labels };
    Next key(Key k) {
        // Most keys are characters typed at the end of the entry, and Enter
        // (which ends the entry: its insert mode no longer matters).
        if (k.ch >= 32 && k.ch != 127 && cursor_ == length_ && length_ < kMaxEntry) {
            text_[length_++] = static_cast<char>(k.ch);
            cursor_ = length_;
            if (reach_ < length_) reach_ = length_;
            return Next::Edit;
        }
        if (k.ch == keys::kEnter) return Next::Done;
        return other_key(k);
    }

    // Draws the entry as it stands, the cursor in its place. Keys only
    // change the entry; it need be drawn only before the screen is shown
    // or written otherwise: the model ends up the same as if it had been
    // drawn after every key.
    void draw();
    // True when drawing now would scroll the screen (the entry runs below
    // the text lines): the scroll belongs to this key, so draw it now.
    bool must_draw() const {
        // Its last character, or the cursor of an empty entry, would stand
        // below line 24.
        const int last = origin_ + static_cast<int>(length_) - (length_ > 0 ? 1 : 0);
        return last >= ScreenModel::kTextRows * ScreenModel::kColumns;
    }
    // Enter: the entry's lines end and the cursor goes to the next line.
    void finish();

    std::string_view text() const { return {text_, length_}; }

private:
    Next other_key(Key k);
    Next edit(Key k);
    bool put_char(unsigned char c);
    void erase(std::size_t at, std::size_t n);
    bool word_at(std::size_t i) const;

    ScreenModel& screen_;
    int origin_;             // row * 80 + column of the entry's first character
    std::size_t reach_ = 0;  // the longest the entry has been since it was drawn
    char text_[kMaxEntry];   // the first length_ are the entry
    std::size_t length_ = 0;
    std::size_t cursor_ = 0;
    bool insert_ = false;
};

}  // namespace orbworks
