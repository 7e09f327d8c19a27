/*
 * Builds the request for a bigger terminal as one string of bytes. size_notice composes the text
 * with the present size, wrap_words breaks it to the terminal's width, and each line that fits is
 * then placed by a cursor move of its own.
 */
#include "screen/size_notice.hpp"

#include <algorithm>

namespace orbworks {

std::vector<std::string> wrap_words(std::string_view text, int width) {
    // A width of 0 or less counts as 1: with no room at all, the loop that cuts long words would
    // never end.
    const std::size_t room = static_cast<std::size_t>(std::max(width, 1));
    std::vector<std::string> lines;
    std::string line;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        std::string_view word = text.substr(0, blank);
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
        if (word.empty()) continue;
        if (!line.empty() && line.size() + 1 + word.size() <= room) {
            line += ' ';
            line += word;
            continue;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
        // At width 10 a word of 25 characters gives two lines of 10, and its last 5 start a line
        // that later words may join.
        for (; word.size() > room; word.remove_prefix(room)) lines.emplace_back(word.substr(0, room));
        line = word;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::string size_notice(int columns, int rows) {
    const std::string text =
        "orbworks needs a terminal of at least 80 columns and 24 lines. Please enlarge this "
        "one; the screen comes back at once. (now " +
        std::to_string(columns) + "x" + std::to_string(rows) + ")";
    std::string out = "\x1b[m\x1b[H\x1b[2J";
    const std::vector<std::string> lines = wrap_words(text, columns);
    const std::size_t fit = std::min(lines.size(), static_cast<std::size_t>(std::max(rows, 1)));
    for (std::size_t i = 0; i < fit; ++i) {
        // Placed, not joined by line ends: a line end on the last line would scroll.
        out += "\x1b[" + std::to_string(i + 1) + ";1H";
        out += lines[i];
    }
    return out;
}

}  // namespace orbworks
