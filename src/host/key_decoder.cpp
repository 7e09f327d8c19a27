#include "host/key_decoder.hpp"

#include <optional>

#include "screen/code_page.hpp"

namespace orbworks {
namespace {

constexpr unsigned char kEscByte = 0x1B;
constexpr unsigned char kBel = 0x07, kCan = 0x18, kSub = 0x1A;
constexpr std::size_t kLongestSequence = 32;  // anything longer is garbage

// The C1 controls that start sequences and strings, as their ESC forms'
// second byte less 0x40: CSI 0x9B, SS3 0x8F, DCS 0x90, SOS 0x98, ST 0x9C,
// OSC 0x9D, PM 0x9E, APC 0x9F.
constexpr unsigned char kC1Csi = 0x9B, kC1Ss3 = 0x8F, kC1St = 0x9C;

// The keys without a character, before modifiers.
using Base = keys::NamedKey;

// Modifier bits as terminals send them (the parameter is 1 + the bits).
constexpr int kShift = 1, kAlt = 2, kCtrl = 4;

Key pc_key(Base base, int mods) {
    const keys::ModifiedScans& s = keys::scans(base);
    if (mods & kCtrl) return Key::extended(s.ctrl);
    if (mods & kAlt) return Key::extended(s.alt);
    if (mods & kShift) return Key::extended(s.shift);
    return Key::extended(s.plain);
}

bool is_letter(unsigned c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The second byte of a string's introducer: OSC "]", DCS "P", SOS "X", PM
// "^", APC "_".
bool starts_string(unsigned c) { return c == ']' || c == 'P' || c == 'X' || c == '^' || c == '_'; }

// A C1 control at the start of `s`: its code (0x80 to 0x9F) and length, as
// a byte of its own (which is no UTF-8 character) or as the UTF-8 character
// U+0080 to U+009F; length 0 when `s` does not start with one.
struct C1 {
    unsigned char code = 0;
    std::size_t length = 0;
};
C1 c1_at(std::string_view s) {
    const auto b = static_cast<unsigned char>(s[0]);
    if (b >= 0x80 && b <= 0x9F) return {b, 1};
    if (b == 0xC2 && s.size() > 1) {
        const auto c = static_cast<unsigned char>(s[1]);
        if (c >= 0x80 && c <= 0x9F) return {c, 2};
    }
    return {};
}

Key alt_letter(unsigned c) { return Key::extended(keys::alt_letter_scan(static_cast<char>(c))); }

// A byte below 128 on its own.
KeyEvent ascii_key(unsigned char b) {
    switch (b) {
        case watched_keys::kBreak: return Watched::Break;
        case watched_keys::kPause: return Watched::Pause;
        case watched_keys::kPrintEcho: return Watched::PrintEcho;
        case 127: return Key::character(keys::kBackspace);  // Backspace sent as DEL
        case 0: return Key::extended(keys::kCtrlAt);        // Ctrl+@, Ctrl+Space
        default: return Key::character(b);
    }
}

// A character from its code and the modifiers of an extended key report.
std::optional<KeyEvent> character_with(unsigned code, int mods) {
    if (code >= 128) return std::nullopt;
    if ((mods & kCtrl) && is_letter(code)) return ascii_key(static_cast<unsigned char>(code & 0x1F));
    if ((mods & kAlt) && is_letter(code)) return alt_letter(code);
    return ascii_key(static_cast<unsigned char>(code));
}

// A typed Unicode character. Alt with a letter may come as the letter with
// its 8th bit set (Latin-1, "á" for Alt+a); that is taken as Alt only where
// the character is not one of code page 437, which a user may type as text.
std::optional<KeyEvent> unicode_key(char32_t cp) {
    if (cp < 0x80) return ascii_key(static_cast<unsigned char>(cp));
    const int byte = unicode_to_cp437(cp);
    const bool meta_letter =
        cp < 0x100 && is_letter(cp & 0x7F) && ((cp >= 0xC1 && cp <= 0xDA) || (cp >= 0xE1 && cp <= 0xFA));
    if (byte < 0 && meta_letter) return alt_letter(cp & 0x7F);
    if (byte >= 0) return Key::character(static_cast<unsigned char>(byte));
    return std::nullopt;
}

// A byte that is not part of valid UTF-8: a Meta key's 8th bit.
std::optional<KeyEvent> stray_byte(unsigned char b) {
    if (is_letter(b & 0x7F)) return alt_letter(b & 0x7F);
    return std::nullopt;
}

// The key numbers of "ESC [ n ~" (and rxvt's "^ $ @" finals).
std::optional<Base> tilde_key(int n) {
    switch (n) {
        case 1:
        case 7: return Base::Home;
        case 2: return Base::Ins;
        case 3: return Base::Del;
        case 4:
        case 8: return Base::End;
        case 5: return Base::PgUp;
        case 6: return Base::PgDn;
        case 11: return Base::F1;
        case 12: return Base::F2;
        case 13: return Base::F3;
        case 14: return Base::F4;
        case 15: return Base::F5;
        case 17: return Base::F6;
        case 18: return Base::F7;
        case 19: return Base::F8;
        case 20: return Base::F9;
        case 21: return Base::F10;
        case 23: return Base::F11;
        case 24: return Base::F12;
        default: return std::nullopt;
    }
}

// Final letters shared by "ESC [" and "ESC O" forms.
std::optional<Base> letter_key(unsigned char final) {
    switch (final) {
        case 'A': return Base::Up;
        case 'B': return Base::Down;
        case 'C': return Base::Right;
        case 'D': return Base::Left;
        case 'H': return Base::Home;
        case 'F': return Base::End;
        case 'P': return Base::F1;
        case 'Q': return Base::F2;
        case 'R': return Base::F3;
        case 'S': return Base::F4;
        default: return std::nullopt;
    }
}

// The keys of an extended keyboard protocol ("ESC [ code ; mods u"), which
// alone among terminal forms can report Pause, Scroll Lock and Print Screen.
constexpr unsigned kPauseCode = 57362, kPrintScreenCode = 57361, kScrollLockCode = 57359;

std::optional<KeyEvent> unicode_report(unsigned code, int mods) {
    if (code == kPauseCode) return (mods & kCtrl) ? Watched::Break : Watched::Pause;
    if (code == kScrollLockCode && (mods & kCtrl)) return Watched::Break;
    if (code == kPrintScreenCode && (mods & kCtrl)) return Watched::PrintEcho;
    return character_with(code, mods);
}

// The result of looking at the start of the buffer.
struct Step {
    bool complete = false;  // false: the sequence may still grow
    std::size_t used = 0;
    std::optional<KeyEvent> event;
    bool skip_to_final = false;  // what follows belongs to a dropped sequence
    bool opens_string = false;   // what follows is a terminal string
};

Step more() { return {}; }
Step done(std::size_t used, std::optional<KeyEvent> event = std::nullopt) { return {true, used, event}; }
Step dropped_until_final(std::size_t used) { return {true, used, std::nullopt, true}; }

bool parameter_byte(unsigned char b) { return b >= 0x30 && b <= 0x3F; }
bool control_byte(unsigned char b) { return b < 0x20 || b == 0x7F; }
bool intermediate_byte(unsigned char b) { return b >= 0x20 && b <= 0x2F; }
bool final_byte(unsigned char b) { return b >= 0x40 && b <= 0x7E; }

// The parameters and intermediates of a control sequence from `i`, and
// where its final byte stands. A sequence that breaks its grammar is
// dropped whole, up to its final byte: a parameter after an intermediate,
// a control character inside it, one too long. CAN and SUB cancel it, an
// Esc starts a sequence of its own, and a byte above 126 ends it.
struct Body {
    std::size_t params_end = 0;
    std::size_t final_at = 0;
    std::optional<Step> verdict;  // set when the sequence ends here without a key
};

Body scan_body(std::string_view s, std::size_t i) {
    Body b;
    while (i < s.size() && parameter_byte(static_cast<unsigned char>(s[i]))) ++i;
    b.params_end = i;
    while (i < s.size() && intermediate_byte(static_cast<unsigned char>(s[i]))) ++i;
    b.final_at = i;
    if (i >= kLongestSequence) {
        b.verdict = dropped_until_final(i);
        return b;
    }
    if (i >= s.size()) {
        b.verdict = more();
        return b;
    }
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == kEscByte) {
        b.verdict = done(i);
    } else if (c == kCan || c == kSub) {
        b.verdict = done(i + 1);
    } else if (parameter_byte(c) || control_byte(c)) {
        b.verdict = dropped_until_final(i + 1);
    } else if (!final_byte(c)) {
        b.verdict = done(i + 1);
    }
    return b;
}

// "ESC [" (or the C1 CSI, `start` bytes long) parameters, intermediates
// and a final byte.
Step parse_csi(std::string_view s, std::size_t start = 2) {
    const Body body = scan_body(s, start);
    if (body.verdict) return *body.verdict;
    const std::string_view params = s.substr(start, body.params_end - start);
    const std::size_t i = body.final_at;
    const auto final = static_cast<unsigned char>(s[i]);
    const std::size_t used = i + 1;
    if (!params.empty() && params[0] >= '<' && params[0] <= '?') return done(used);  // a report, not a key

    // Numbers separated by ';' (only the first of ':' sub-parameters counts).
    std::vector<unsigned> p;
    unsigned value = 0;
    bool in_sub = false;
    for (char c : params) {
        if (c == ';') {
            p.push_back(value);
            value = 0;
            in_sub = false;
        } else if (c == ':') {
            in_sub = true;
        } else if (!in_sub && c >= '0' && c <= '9') {
            value = value * 10 + static_cast<unsigned>(c - '0');
            if (value > 1000000) value = 1000000;
        }
    }
    if (!params.empty()) p.push_back(value);
    auto param = [&](std::size_t k, unsigned fallback) { return k < p.size() && p[k] != 0 ? p[k] : fallback; };
    const int mods = static_cast<int>(param(1, 1)) - 1;

    switch (final) {
        case '~':
        case '^':
        case '$':
        case '@': {
            if (param(0, 0) == 27 && final == '~') {  // a character with modifiers
                return done(used, character_with(param(2, 0), mods));
            }
            const int extra = final == '^' ? kCtrl : final == '$' ? kShift : final == '@' ? kCtrl | kShift : 0;
            if (auto base = tilde_key(static_cast<int>(param(0, 0)))) return done(used, pc_key(*base, mods | extra));
            return done(used);
        }
        case 'a':
        case 'b':
        case 'c':
        case 'd':  // rxvt: Shift with an arrow
            return done(used, pc_key(*letter_key(static_cast<unsigned char>(final - 'a' + 'A')), kShift));
        case 'Z': return done(used, Key::extended(keys::kShiftTab));
        case 'u': return done(used, unicode_report(param(0, 0), mods));
        default:
            if (auto base = letter_key(final)) return done(used, pc_key(*base, mods));
            return done(used);
    }
}

// "ESC O" (or the C1 SS3) with an optional modifier digit and a final
// byte; anything else between them is no key's form, and the sequence is
// dropped whole.
Step parse_ss3(std::string_view s, std::size_t start = 2) {
    const Body body = scan_body(s, start);
    if (body.verdict) return *body.verdict;
    const std::size_t i = body.final_at;
    const std::size_t used = i + 1;
    for (std::size_t k = start; k < i; ++k) {
        if (s[k] < '0' || s[k] > '9') return done(used);
    }
    const int mods = i > start ? s[i - 1] - '0' - 1 : 0;
    const auto final = static_cast<unsigned char>(s[i]);
    switch (final) {
        case 'a':
        case 'b':
        case 'c':
        case 'd':  // rxvt: Ctrl with an arrow
            return done(used, pc_key(*letter_key(static_cast<unsigned char>(final - 'a' + 'A')), kCtrl));
        case 'M': return done(used, Key::character(keys::kEnter));  // keypad Enter
        default:
            if (auto base = letter_key(final)) return done(used, pc_key(*base, mods));
            return done(used);
    }
}

// A C1 control of `length` bytes at the start of `s`: CSI and SS3 are read
// as their ESC forms, the string introducers open a string, and the other
// C1 controls (ST alone among them) are no keys.
Step c1_control(std::string_view s, C1 c1) {
    if (c1.code == kC1Csi) return parse_csi(s, c1.length);
    if (c1.code == kC1Ss3) return parse_ss3(s, c1.length);
    Step step = done(c1.length);
    step.opens_string = starts_string(c1.code - 0x40u);
    return step;
}

// One UTF-8 character, or a stray byte.
Step parse_utf8(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t length = lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (lead >= 0xF8) length = 0;
    if (length == 0) return done(1, stray_byte(lead));
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if (k >= s.size()) return more();
        const auto b = static_cast<unsigned char>(s[k]);
        if ((b & 0xC0) != 0x80) return done(1, stray_byte(lead));
        cp = (cp << 6) | (b & 0x3F);
    }
    return done(length, unicode_key(cp));
}

}  // namespace

KeyDecoder::KeyDecoder(std::vector<KeySequence> terminal_sequences) : sequences_(std::move(terminal_sequences)) {
    // The console's F1 to F5, which no other form resembles.
    const char finals[] = "ABCDE";
    for (int k = 0; k < 5; ++k) {
        sequences_.push_back(
            {std::string("\x1b[[") + finals[k], Key::extended(static_cast<unsigned char>(keys::kF1 + k))});
    }
}

void KeyDecoder::feed(std::string_view bytes, std::vector<KeyEvent>& out) {
    buffer_.append(bytes);
    decode(out);
}

void KeyDecoder::open_string() {
    skip_ = Skip::String;
    string_length_ = 0;
    utf8_left_ = 0;
    in_c2_ = false;
}

std::size_t KeyDecoder::skip(std::string_view s) {
    const auto b = static_cast<unsigned char>(s[0]);
    if (skip_ == Skip::String) return skip_string(b);
    // The rest of a dropped control sequence, through its final byte.
    if (b == kEscByte) {
        skip_ = Skip::None;
        return 0;
    }
    if (b == kCan || b == kSub) {
        skip_ = Skip::None;
        return 1;
    }
    if (parameter_byte(b) || intermediate_byte(b) || control_byte(b)) return 1;
    skip_ = Skip::None;
    return 1;
}

std::size_t KeyDecoder::skip_string(unsigned char b) {
    // BEL or ST ends a string; CAN and SUB cancel it. An Esc not followed
    // by a backslash starts a sequence of its own.
    if (b == kBel || b == kCan || b == kSub) {
        skip_ = Skip::None;
        return 1;
    }
    if (b == kEscByte) {
        skip_ = Skip::None;
        after_string_ = true;
        return 0;
    }
    // The C1 ST, as the character U+009C or as a byte of its own; a 0x9C
    // inside a UTF-8 character of the string's text is text.
    bool st = false;
    if (utf8_left_ > 0 && (b & 0xC0) == 0x80) {
        --utf8_left_;
        st = in_c2_ && b == kC1St;
    } else {
        utf8_left_ = b >= 0xF0 && b <= 0xF4 ? 3 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xC2 && b <= 0xDF ? 1 : 0;
        in_c2_ = b == 0xC2;
        st = b == kC1St;
    }
    // A string that goes on without end is over at the length limit: what
    // comes after it is keys again.
    if (st || ++string_length_ >= kLongestString) skip_ = Skip::None;
    return 1;
}

void KeyDecoder::decode(std::vector<KeyEvent>& out) {
    std::size_t at = 0;
    while (at < buffer_.size()) {
        const std::string_view s = std::string_view(buffer_).substr(at);
        if (skip_ != Skip::None) {
            at += skip(s);
            continue;
        }
        Step step;
        const auto second = s.size() > 1 ? static_cast<unsigned char>(s[1]) : 0;
        if (st_half_) {
            // After a string that ended in an Esc and a pause: a backslash
            // that comes even later is still the second half of its ST.
            st_half_ = false;
            if (s[0] == '\\') {
                ++at;
                continue;
            }
        }
        if (static_cast<unsigned char>(s[0]) == kEscByte && after_string_) {
            // The Esc after a string: with a backslash it is the ST that ends the string.
            if (s.size() == 1) break;
            after_string_ = false;
            if (second == '\\') {
                at += 2;
                continue;
            }
        }
        if (static_cast<unsigned char>(s[0]) == kEscByte) {
            // The terminal's own sequences first: the longest that is typed,
            // or wait while what is typed may still become one.
            const KeySequence* best = nullptr;
            bool may_grow = s.size() == 1;
            for (const KeySequence& seq : sequences_) {
                if (s.starts_with(seq.bytes) && (!best || seq.bytes.size() > best->bytes.size())) best = &seq;
                if (seq.bytes.size() > s.size() && std::string_view(seq.bytes).starts_with(s)) may_grow = true;
            }
            if (may_grow) break;
            if (best) {
                step = done(best->bytes.size(), best->key);
            } else if (s[1] == '[') {
                step = parse_csi(s);
            } else if (s[1] == 'O') {
                step = parse_ss3(s);
            } else if (starts_string(second)) {
                // A string the terminal sends (a title, a colour, a reply):
                // dropped to its end. The introducer alone, with nothing
                // after it in time, is keys (Alt+P, or Esc and "]").
                if (s.size() == 2) break;
                open_string();
                step = done(2);
            } else if (is_letter(static_cast<unsigned char>(s[1]))) {
                step = done(2, alt_letter(static_cast<unsigned char>(s[1])));  // Esc for Meta
            } else {
                step = done(1, Key::character(keys::kEsc));
            }
        } else if (static_cast<unsigned char>(s[0]) < 0x80) {
            step = done(1, ascii_key(static_cast<unsigned char>(s[0])));
        } else if (const C1 c1 = c1_at(s); c1.length) {
            step = c1_control(s, c1);
        } else {
            step = parse_utf8(s);
        }
        if (!step.complete) break;
        if (step.event) out.push_back(*step.event);
        if (step.skip_to_final) skip_ = Skip::ToFinal;
        if (step.opens_string) open_string();
        at += step.used;
    }
    buffer_.erase(0, at);
}

void KeyDecoder::timeout(std::vector<KeyEvent>& out) {
    // A pause ends a control sequence or a string under way; what was held
    // of it is dropped.
    skip_ = Skip::None;
    if (after_string_ && buffer_ == "\x1b") {
        // The Esc that ended a string, its backslash not yet come.
        after_string_ = false;
        st_half_ = true;
        buffer_.clear();
        return;
    }
    after_string_ = false;
    if (buffer_.empty()) return;
    if (static_cast<unsigned char>(buffer_[0]) == kEscByte) {
        const unsigned char second = buffer_.size() == 2 ? static_cast<unsigned char>(buffer_[1]) : '\0';
        if (buffer_.size() == 1) {
            out.push_back(Key::character(keys::kEsc));  // a lone Esc
        } else if (is_letter(second)) {
            out.push_back(alt_letter(second));  // Alt+O, Alt+P
        } else if (second == '[') {
            out.push_back(Key::extended(keys::kAltLeftBracket));
        } else if (second != 0 && starts_string(second)) {
            out.push_back(Key::character(keys::kEsc));
            out.push_back(ascii_key(second));
        }
        // A longer sequence broken off is dropped.
    } else {
        if (auto e = stray_byte(static_cast<unsigned char>(buffer_[0]))) out.push_back(*e);
    }
    buffer_.clear();
}

}  // namespace orbworks
