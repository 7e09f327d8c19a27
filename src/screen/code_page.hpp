// Code page 437, the PC's character set: screen cells hold its bytes, a
// terminal shows and types Unicode.
#pragma once

#include <string>

namespace orbworks {

// The character a cell shows, as Unicode; control characters show their PC
// glyphs (character 1 is a smiling face), character 0 a blank.
char32_t cp437_to_unicode(unsigned char byte) noexcept;

// The cell's character as UTF-8 text.
std::string cp437_to_utf8(unsigned char byte);
// The same written at `out` (room for kMostUtf8Bytes); where it ends. No
// string is made: the page converts thousands of cells at a time.
inline constexpr int kMostUtf8Bytes = 3;  // every glyph of the code page is in the BMP
char* cp437_to_utf8(unsigned char byte, char* out) noexcept;

// The byte of a typed character: ASCII as it is, others where code page 437
// has them (0x80 to 0xFF); -1 where it has none.
int unicode_to_cp437(char32_t code_point);

}  // namespace orbworks
