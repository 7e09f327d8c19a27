// The line editor of a prompted entry: echo from the cursor, overwrite and
// insert mode, the editing keys, and at most 255 characters. The console
// feeds it keys and acts on what it cannot do itself.
#pragma once

#include <cstddef>
#include <string>

#include "console/keys.hpp"
#include "screen/screen_model.hpp"

namespace orbworks {

class LineEditor {
public:
    // The entry starts at the screen's cursor.
    explicit LineEditor(ScreenModel& screen);

    // What the console does after a key.
    enum class Next { Edit, Done, Beep, Break, Labels };
    Next key(Key k);

    // Draws the entry as it stands, the cursor in its place. Keys only
    // change the entry; it need be drawn only before the screen is shown
    // or written otherwise: the model ends up the same as if it had been
    // drawn after every key.
    void draw();
    // True when drawing now would scroll the screen (the entry runs below
    // the text lines): the scroll belongs to this key, so draw it now.
    bool must_draw() const;
    // Enter: the entry's lines end and the cursor goes to the next line.
    void finish();

    const std::string& text() const { return text_; }

private:
    Next edit(Key k);
    bool put_char(unsigned char c);
    bool word_at(std::size_t i) const;

    ScreenModel& screen_;
    int origin_;  // row * 80 + column of the entry's first character
    std::size_t reach_ = 0;  // the longest the entry has been since it was drawn
    std::string text_;
    std::size_t cursor_ = 0;
    bool insert_ = false;
};

}  // namespace orbworks
