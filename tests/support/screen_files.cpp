/*
 * Loads an expected screen whole, in binary so that line ends stay as stored; a file that cannot
 * be opened throws with its path.
 */
#include "screen_files.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orbworks::testing {

std::string screen_file(std::string_view name) {
    const std::string path = std::string(ORBWORKS_SCREENS) + "/" + std::string(name) + ".txt";
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string menu_text() { return screen_file("menu"); }

}  // namespace orbworks::testing
