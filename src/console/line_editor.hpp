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

    // Draws the entry as it stands, the cursor in its place.
    void draw();
    // Enter: the entry's lines end and the cursor goes to the next line.
    void finish();

    const std::string& text() const { return text_; }

private:
    bool put_char(unsigned char c);
    bool word_at(std::size_t i) const;

    ScreenModel& screen_;
    int origin_;  // row * 80 + column of the entry's first character
    std::size_t drawn_ = 0;
    std::string text_;
    std::size_t cursor_ = 0;
    bool insert_ = false;
};

}  // namespace orbworks
