#include "page/page_text.hpp"

#include "screen/code_page.hpp"

namespace orbworks {

std::string screen_text(const ScreenModel& screen) {
    std::string text;
    text.reserve(ScreenModel::kRows * (ScreenModel::kColumns + 1) * 2);
    for (int row = 0; row < ScreenModel::kRows; ++row) {
        if (row > 0) text += '\n';
        const unsigned char* cells = screen.row_cells(row);
        for (int col = 0; col < ScreenModel::kColumns; ++col) text += cp437_to_utf8(cells[col]);
    }
    return text;
}

std::string transcript_text(std::string_view cells) {
    std::string text;
    text.reserve(cells.size());
    for (char c : cells) {
        if (c == '\n') {
            text += '\n';
        } else {
            text += cp437_to_utf8(static_cast<unsigned char>(c));
        }
    }
    return text;
}

std::string printout_text(std::string_view bytes) {
    std::string text;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n' || byte == '\f') {  // a form feed starts a new sheet in the view
            text += c;
        } else if (byte >= 0x20 && byte != 0x7F) {
            text += cp437_to_utf8(byte);
        }
    }
    return text;
}

}  // namespace orbworks
