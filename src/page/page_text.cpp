#include "page/page_text.hpp"

#include "screen/code_page.hpp"

namespace orbworks {

namespace {

constexpr std::size_t kMostUtf8 = kMostUtf8Bytes;  // room for a cell

// The glyph of a cell at `out`, in UTF-8; where it ends. Text is written
// into a buffer sized beforehand: a call that may throw for each of
// thousands of characters costs the page more than the text itself.
char* put_glyph(char* out, unsigned char byte) noexcept {
    if (byte >= 0x20 && byte < 0x7F) {  // most cells: ASCII, the same in both
        *out++ = static_cast<char>(byte);
        return out;
    }
    return cp437_to_utf8(byte, out);
}

}  // namespace

std::string screen_text(const ScreenModel& screen) {
    std::string text(ScreenModel::kRows * (ScreenModel::kColumns * kMostUtf8 + 1), '\0');
    char* out = text.data();
    for (int row = 0; row < ScreenModel::kRows; ++row) {
        if (row > 0) *out++ = '\n';
        const unsigned char* cells = screen.row_cells(row);
        for (int col = 0; col < ScreenModel::kColumns; ++col) out = put_glyph(out, cells[col]);
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

std::string transcript_text(std::string_view cells) {
    std::string text(cells.size() * kMostUtf8, '\0');
    char* out = text.data();
    for (char c : cells) {
        if (c == '\n') {
            *out++ = '\n';
        } else {
            out = put_glyph(out, static_cast<unsigned char>(c));
        }
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

std::string printout_text(std::string_view bytes) {
    std::string text(bytes.size() * kMostUtf8, '\0');
    char* out = text.data();
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n' || byte == '\f') {  // a form feed starts a new sheet in the view
            *out++ = c;
        } else if (byte >= 0x20 && byte != 0x7F) {
            out = put_glyph(out, byte);
        }
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

}  // namespace orbworks
