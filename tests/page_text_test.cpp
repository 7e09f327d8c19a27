// What the page's host reads and writes apart from the browser: the events
// the page's script hands over, the screen's text and the printout's text.
#include <gtest/gtest.h>

#include <string>

#include "page/page_events.hpp"
#include "page/page_text.hpp"

namespace orbworks {
namespace {

// A typed character arrives as its Unicode code point and comes back as its code page 437 byte, so
// 0xE9 gives 0x82. Under kPageKeyTag the low byte holds an extended code, or is 0 when the next
// byte holds a character: 13 << 8 gives character 13, while a plain 59 gives Extended 59.
TEST(PageEvents, EachNumberIsOneKeyOrCombination) {
    struct Case {
        const char* what;
        int code;
        PageEvent event;
    };
    // An empty event is the expected answer for a code with no meaning here, so a glyph that code
    // page 437 lacks is dropped rather than replaced by a substitute.
    const Case cases[] = {
        {"a typed letter", 'a', Key::character('a')},
        {"a blank", ' ', Key::character(' ')},
        {"e acute, which code page 437 has", 0xE9, Key::character(0x82)},
        {"one half", 0xBD, Key::character(0xAB)},
        {"a box corner", 0x2554, Key::character(0xC9)},
        {"the euro sign, which it lacks", 0x20AC, {}},
        {"an emoji", 0x1F600, {}},
        {"a NUL character", 0, {}},
        {"Enter", kPageKeyTag | (13 << 8), Key::character(13)},
        {"Ctrl+C", kPageKeyTag | (3 << 8), Key::character(3)},
        {"F1", kPageKeyTag | 59, Key::extended(59)},
        {"Ctrl+Space", kPageKeyTag | 3, Key::extended(3)},
        {"Alt+Shift+F12's scan code", kPageKeyTag | 140, Key::extended(140)},
        {"Ctrl+Break", kPageWatchedTag + 0, Watched::Break},
        {"Pause", kPageWatchedTag + 1, Watched::Pause},
        {"Ctrl+PrtSc", kPageWatchedTag + 2, Watched::PrintEcho},
        {"a combination not known", kPageWatchedTag + 3, {}},
        {"between the ranges", kPageKeyTag + 0x10000, {}},
        {"negative", -5, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(decode_page_event(c.code), c.event) << c.what;
}

TEST(PageText, ScreenIs25RowsOf80CharactersWithTheTerminalsGlyphs) {
    ScreenModel screen;
    screen.put_chars("Hello");
    screen.end_line();
    // Row and column count from 0, so (1, 79) is the right edge of the second row.
    screen.set_cell(1, 79, 0xC9);  // a box corner in the last column
    screen.set_cell(2, 0, 1);      // character 1, the smiling face
    screen.set_cell(24, 0, 0);     // an empty cell
    const std::string text = screen_text(screen);

    // Rows keep their trailing blanks and are joined by 24 line ends, with none after the last.
    // The comparison is on UTF-8 bytes: the row with the box corner is 79 blanks and a three-byte
    // glyph, 82 bytes for 80 cells.
    std::string expected;
    for (int row = 0; row < 25; ++row) {
        std::string line(80, ' ');
        if (row == 0) line.replace(0, 5, "Hello");
        if (row == 1) line = std::string(79, ' ') + "\u2554";
        if (row == 2) line = "\u263A" + std::string(79, ' ');
        expected += line;
        if (row < 24) expected += '\n';
    }
    EXPECT_EQ(text, expected);
}

TEST(PageText, PrintoutKeepsTheLinesAndDropsControlCharacters) {
    struct Case {
        const char* what;
        std::string bytes, text;
    };
    // Some literals are split because a hex escape takes in every hex digit that follows: "\x0cB"
    // would be read as one escape, not as a form feed and a B.
    const Case cases[] = {
        {"CR LF ends a line", "ORBIT #:  5000\r\n\r\nDAY\r\n", "ORBIT #:  5000\n\nDAY\n"},
        {"a lone LF too", "A\nB", "A\nB"},
        {"a lone CR prints nothing", "A\rB", "AB"},
        {"control characters print nothing", std::string("A\x07\x1b") + "B", "AB"},
        {"a form feed stays, for the view's next sheet",
         "A\r\n\x0c"
         "B",
         "A\n\x0c"
         "B"},
        {"DEL prints nothing",
         "A\x7f"
         "B",
         "AB"},
        {"code page 437 above 127", "\xab\xf8", "\u00BD\u00B0"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(printout_text(c.bytes), c.text) << c.what;
}

TEST(PageText, TranscriptTextIsTheCellsGlyphsWithTheLineEnds) {
    // The LF stays a line end here, while the byte 0xC9 becomes the same box corner as on the
    // screen.
    EXPECT_EQ(transcript_text("DAY #:  1229\n? \xc9"), "DAY #:  1229\n? \u2554");
    EXPECT_EQ(transcript_text(""), "");
}

}  // namespace
}  // namespace orbworks
