// The line editor under any sequence of PC key codes, through prompt_text:
// every entry that ends must be the text that a plain model of the editing
// keys gives, with the same beeps; the screen's cursor stays on the screen.
//
// Input bytes: byte 0 picks the prompt's length (so entries start anywhere
// on a line and wrap); byte 1 picks how many lines are written first (so
// entries reach the bottom and scroll). Then each byte is a key with that
// character; NUL and the next byte are a key without a character (scan
// code), except that NUL 0xFF is a Pause and NUL 0xFE a Ctrl+PrtSc.
#include <cstdint>
#include <string>
#include <vector>

#include "numbers/entry_reading.hpp"
#include "fuzz_check.hpp"
#include "scripted_host.hpp"
#include "program/program.hpp"

using namespace orbworks;
using orbworks::testing::ScriptedHost;
using orbworks::testing::ScriptItem;

namespace {

constexpr std::size_t kMax = 255;

// The editing keys as the entry rules list them, on the text alone.
struct ModelEditor {
    std::string text;
    std::size_t cursor = 0;
    bool insert = false;
    int beeps = 0;

    bool put(char c) {
        if (cursor < text.size() && !insert) {
            text[cursor++] = c;
        } else if (text.size() < kMax) {
            text.insert(text.begin() + static_cast<std::ptrdiff_t>(cursor++), c);
        } else {
            ++beeps;
            return false;
        }
        return true;
    }
    static bool word(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    enum Outcome { Going, Entered, Broken };

    Outcome key(Key k) {
        enum {
            None,
            Left,
            Right,
            Home,
            End,
            WordL,
            WordR,
            KillEnd,
            Erase,
            Ins,
            Del,
            Back,
            Tab,
            Enter,
            Off,
            Quiet,
            Char,
            Beep,
            Break
        } a = Beep;
        if (k.is_extended()) {
            switch (k.scan) {
                case 75: a = Left; break;
                case 77: a = Right; break;
                case 71: a = Home; break;
                case 79: a = End; break;
                case 115: a = WordL; break;
                case 116: a = WordR; break;
                case 117: a = KillEnd; break;
                case 82: a = Ins; break;
                case 83: a = Del; break;
                case 133:
                case 134: a = Quiet; break;                                // F11, F12
                default: a = k.scan >= 59 && k.scan <= 68 ? Quiet : Beep;  // F1 to F10
            }
        } else {
            const unsigned char c = k.ch;
            switch (c) {
                case 13: a = Enter; break;
                case 3: a = Break; break;
                case 8: a = Back; break;
                case 9: a = Tab; break;
                case 29: a = Left; break;
                case 28: a = Right; break;
                case 11: a = Home; break;
                case 14: a = End; break;
                case 2: a = WordL; break;
                case 6: a = WordR; break;
                case 5: a = KillEnd; break;
                case 27:
                case 21: a = Erase; break;
                case 18: a = Ins; break;
                case 10: a = Off; break;
                case 20: a = Quiet; break;  // the label line: the text does not change
                case 1:
                case 4:
                case 15:
                case 16:
                case 17:
                case 19:
                case 22:
                case 23:
                case 24:
                case 25:
                case 26: a = Char; break;
                default: a = c >= 32 && c != 127 ? Char : Beep;
            }
        }
        switch (a) {
            case Left:
            case Right:
            case Home:
            case End:
            case WordL:
            case WordR:
            case KillEnd:
            case Erase:
            case Enter:
            case Off: insert = false; break;
            default: break;
        }
        switch (a) {
            case Char: put(static_cast<char>(k.ch)); break;
            case Back:
                if (cursor > 0)
                    text.erase(--cursor, 1);
                else if (!text.empty())
                    text.erase(0, 1);
                break;
            case Del:
                if (cursor < text.size()) text.erase(cursor, 1);
                break;
            case Left:
                if (cursor > 0) --cursor;
                break;
            case Right:
                if (cursor == text.size())
                    put(' ');
                else
                    ++cursor;
                break;
            case Home: cursor = 0; break;
            case End: cursor = text.size(); break;
            case WordL:
                while (cursor > 0 && !word(text[cursor - 1])) --cursor;
                while (cursor > 0 && word(text[cursor - 1])) --cursor;
                break;
            case WordR:
                while (cursor < text.size() && word(text[cursor])) ++cursor;
                while (cursor < text.size() && !word(text[cursor])) ++cursor;
                break;
            case KillEnd: text.erase(cursor); break;
            case Erase:
                text.clear();
                cursor = 0;
                break;
            case Ins: insert = !insert; break;
            case Tab:
                // Blanks as a character key would write them, up to the next multiple of 8.
                while (put(' ') && cursor % 8 != 0) {
                }
                break;
            case Beep: ++beeps; break;
            case Enter: return Entered;
            case Break: return Broken;
            default: break;
        }
        return Going;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 4096) return 0;
    const std::string literal(data[0] % 100, 'P');
    const int lines_before = data[1] % 30;

    std::vector<ScriptItem> script;
    std::vector<Key> keys;  // what reaches the editor: the keys, less those a Pause takes
    bool pausing = false;
    for (std::size_t i = 2; i < size; ++i) {
        Key k = Key::character(data[i]);
        if (data[i] == 0) {
            if (++i == size) break;
            if (data[i] == 0xFF) {
                script.emplace_back(Watched::Pause);
                pausing = true;
                continue;
            }
            if (data[i] == 0xFE) {
                script.emplace_back(Watched::PrintEcho);
                continue;
            }
            k = Key::extended(data[i]);
        }
        script.emplace_back(k);
        if (pausing) {
            // A pause ends with the next key, which is discarded; Ins does
            // not end it and is kept (and a second Pause adds nothing).
            if (k != Key::extended(keys::kIns)) {
                pausing = false;
                continue;
            }
        }
        keys.push_back(k);
    }

    // The model: the entries that end, and how the run ends.
    std::vector<std::string> expected;
    ModelEditor model;
    bool broken = false;
    int model_beeps = 0;
    for (Key k : keys) {
        const auto outcome = model.key(k);
        if (outcome == ModelEditor::Broken) {
            broken = true;
            break;
        }
        if (outcome == ModelEditor::Entered) {
            TextReading r = read_text_entry(model.text);
            if (r.accepted) expected.push_back(r.text);
            model_beeps += model.beeps;
            model = ModelEditor{};
        }
    }
    if (!broken && !model.text.empty()) {
        TextReading r = read_text_entry(model.text);  // the last line, without its Enter
        if (r.accepted) expected.push_back(r.text);
    }
    model_beeps += model.beeps;

    ScriptedHost host(std::move(script));
    Console con(host);
    std::vector<std::string> got;
    const ProgramEnd end = run_to_end(con, [&] {
        for (int i = 0; i < lines_before; ++i) con.put_text(Screen, "x", EndOfLine);
        for (;;) {
            got.push_back(con.prompt_text(literal));
            FUZZ_CHECK(got.back().size() <= kMax);
            FUZZ_CHECK(con.screen().cursor_row() >= 0 && con.screen().cursor_row() < ScreenModel::kTextRows);
            FUZZ_CHECK(con.screen().cursor_col() >= 0 && con.screen().cursor_col() <= ScreenModel::kColumns);
        }
    });

    FUZZ_CHECK(end.status == (broken ? kExitBreak : kExitFault));
    if (got != expected) {
        auto show = [](const char* what, const std::vector<std::string>& texts) {
            std::fprintf(stderr, "%s:", what);
            for (const std::string& t : texts) {
                std::fprintf(stderr, " [");
                for (unsigned char c : t) std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
                std::fprintf(stderr, "]");
            }
            std::fprintf(stderr, "\n");
        };
        show("entries read", got);
        show("entries of the model", expected);
    }
    FUZZ_CHECK(got == expected);
    FUZZ_CHECK(host.beeps_ == model_beeps);
    for (int r = 0; r < ScreenModel::kRows; ++r) {
        FUZZ_CHECK(con.screen().extent(r) >= 0 && con.screen().extent(r) <= ScreenModel::kColumns);
    }
    return 0;
}
