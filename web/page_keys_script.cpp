// Writes the page's key script: the PC key table of console/keys.hpp as
// JavaScript, followed by the page's own key code (web/page_keys.js), so
// that the page gives a terminal's key codes without writing them again.
// The build runs it; with emscripten it runs under node.
// Usage: page_keys_script PAGE_KEYS_JS OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "console/keys.hpp"

namespace {

using orbworks::keys::NamedKey;

// The browser's names of the named keys.
struct BrowserKey {
    // Written without quotes as a JavaScript property name, so it must be a valid identifier.
    const char* name;
    NamedKey key;
};
constexpr BrowserKey kBrowserKeys[] = {
    {"F1", NamedKey::F1},          {"F2", NamedKey::F2},
    {"F3", NamedKey::F3},          {"F4", NamedKey::F4},
    {"F5", NamedKey::F5},          {"F6", NamedKey::F6},
    {"F7", NamedKey::F7},          {"F8", NamedKey::F8},
    {"F9", NamedKey::F9},          {"F10", NamedKey::F10},
    {"F11", NamedKey::F11},        {"F12", NamedKey::F12},
    {"ArrowUp", NamedKey::Up},     {"ArrowDown", NamedKey::Down},
    {"ArrowLeft", NamedKey::Left}, {"ArrowRight", NamedKey::Right},
    {"Home", NamedKey::Home},      {"End", NamedKey::End},
    {"PageUp", NamedKey::PgUp},    {"PageDown", NamedKey::PgDn},
    {"Insert", NamedKey::Ins},     {"Delete", NamedKey::Del},
};

// Builds the JavaScript text of PAGE_KEY_TABLE. The unary plus before each code promotes it to
// int: a character type would otherwise go into the stream as a character, not as its number.
std::string table() {
    namespace keys = orbworks::keys;
    namespace watched = orbworks::watched_keys;
    std::ostringstream js;
    js << "// Written by the build from src/console/keys.hpp: the PC key codes.\n"
          "const PAGE_KEY_TABLE = {\n"
          "  // scan codes of the named keys: plain, Shift, Ctrl, Alt\n"
          "  named: {\n";
    for (const BrowserKey& k : kBrowserKeys) {
        const keys::ModifiedScans& s = keys::scans(k.key);
        // The order of the four numbers is the one the generated comment above them states; change
        // both together.
        js << "    " << k.name << ": [" << +s.plain << ", " << +s.shift << ", " << +s.ctrl << ", " << +s.alt << "],\n";
    }
    js << "  },\n  // scan codes of the letter keys A to Z\n  letterScans: [";
    // Index 0 is A and 25 is Z; the comma goes before each entry but the first.
    for (int i = 0; i < 26; ++i) js << (i ? ", " : "") << +keys::kLetterScans[i];
    js << "],\n"
       << "  enter: " << +keys::kEnter << ", lineFeed: " << +keys::kLineFeed << ", backspace: " << +keys::kBackspace
       << ", tab: " << +keys::kTab << ", esc: " << +keys::kEsc << ",\n"
       << "  shiftTabScan: " << +keys::kShiftTab << ", ctrlAtScan: " << +keys::kCtrlAt << ",\n"
       << "  // the control characters that stand for the watched combinations\n"
       << "  watchedBreak: " << +watched::kBreak << ", watchedPause: " << +watched::kPause
       << ", watchedEcho: " << +watched::kPrintEcho << ",\n"
       << "};\n\n";
    return js.str();
}

}  // namespace

// Returns 2 for a wrong argument count and 1 for a file that fails. The input is read before the
// output is opened, so an unreadable input leaves an existing output file as it was.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: page_keys_script PAGE_KEYS_JS OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream code;
    code << in.rdbuf();
    // A failed open has already set this stream's fail state. An empty file passes, since
    // inserting no characters marks only the string stream as failed.
    if (!in) {
        std::cerr << "page_keys_script: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    // The table comes first because a JavaScript const cannot be read before its declaration has
    // run.
    out << table() << code.str();
    // Closing flushes the buffer, so that a write that fails only then is still seen by the test
    // below.
    out.close();
    if (!out) {
        std::cerr << "page_keys_script: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
