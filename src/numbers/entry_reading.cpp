#include "numbers/entry_reading.hpp"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "arithmetic/extended.hpp"

namespace orbworks {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

NumberReading refuse(const char* message = nullptr) { return {false, 0, message}; }

// The value read in the entry's precision, or "Overflow" when it cannot be held.
NumberReading accept(double value, Precision precision) {
    if (!std::isfinite(value)) return refuse(kOverflow);
    if (precision == Precision::Single) {
        float single = static_cast<float>(value);
        if (!std::isfinite(single)) return refuse(kOverflow);
        return {true, single, nullptr};
    }
    return {true, value, nullptr};
}

// &H (hexadecimal), &O or a lone & (octal): a whole number, blanks not ignored.
NumberReading read_radix(std::string_view s, Precision precision) {
    std::size_t i = 1;
    unsigned base = 8;
    if (i < s.size() && upper(s[i]) == 'H') {
        base = 16;
        ++i;
    } else if (i < s.size() && upper(s[i]) == 'O') {
        ++i;
    }
    std::uint64_t v = 0;
    for (; i < s.size() && !is_blank(s[i]); ++i) {
        char c = upper(s[i]);
        unsigned d;
        if (is_digit(c)) {
            d = static_cast<unsigned>(c - '0');
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            d = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return refuse();
        }
        if (d >= base) return refuse();
        v = v * base + d;
        if (v > 0xFFFFFFFFu) return refuse(kOverflow);
    }
    for (; i < s.size(); ++i) {
        if (!is_blank(s[i])) return refuse();
    }
    double value = v <= 0xFFFFu ? static_cast<std::int16_t>(static_cast<std::uint16_t>(v))
                                : static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    return accept(value, precision);
}

// The powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long long kMaxExactPower = 22;

// The significant digits of an entry, the first 18 only: their text and
// their value (below 10^18, so it fits).
struct Significand {
    char text[18];
    int count = 0;
    std::uint64_t value = 0;
};

// significand x 10^scale, correctly rounded. With up to 15 digits and a
// power of ten up to 22, both factors are exact in a double, so one
// multiplication or division rounds once, to the value strtod gives; the
// typical entry (a few digits) is read without building a text for it.
double decimal_value(const Significand& digits, long long scale) {
#if FLT_EVAL_METHOD == 0  // doubles are rounded as doubles, not held wider
    if (digits.count <= 15 && scale >= -kMaxExactPower && scale <= kMaxExactPower) {
        const double mantissa = static_cast<double>(digits.value);
        const std::size_t power = static_cast<std::size_t>(scale < 0 ? -scale : scale);
        return scale < 0 ? mantissa / kExactPowers[power] : mantissa * kExactPowers[power];
    }
#endif
    // "<digits>e<scale>" for strtod, in room for 18 digits and any scale.
    char text[sizeof digits.text + 24];
    char* at = std::copy_n(digits.text, digits.count, text);
    *at++ = 'e';
    at = std::to_chars(at, text + sizeof text - 1, scale).ptr;
    *at = '\0';
    return std::strtod(text, nullptr);
}

// An entry's characters one at a time, with blanks and tabs skipped (they
// are ignored anywhere in a number). At the end, peek() gives '\0', which
// no test of a character below accepts; done() tells the end from a typed
// NUL.
class EntryChars {
public:
    explicit EntryChars(std::string_view line) : line_(line) { skip_blanks(); }
    bool done() const { return at_ == line_.size(); }
    char peek() const { return done() ? '\0' : line_[at_]; }
    std::string_view rest() const { return line_.substr(at_); }
    void next() {
        ++at_;
        skip_blanks();
    }

private:
    void skip_blanks() {
        while (at_ < line_.size() && is_blank(line_[at_])) ++at_;
    }
    std::string_view line_;
    std::size_t at_ = 0;
};

// Any other entry, character by character; out of line, so that the usual
// entry does not pay for its set-up.
[[gnu::noinline]] NumberReading read_written_number(std::string_view line, Precision precision) {
    EntryChars s(line);
    if (s.peek() == '&') return read_radix(s.rest(), precision);

    bool negative = false;
    if (s.peek() == '+' || s.peek() == '-') {
        negative = s.peek() == '-';
        s.next();
    }

    Significand digits;
    long long place = 0;  // power of ten of the digit after the kept ones
    bool any_digit = false, point = false, exponent = false;
    for (; is_digit(s.peek()) || s.peek() == '.'; s.next()) {
        const char c = s.peek();
        if (c == '.') {
            if (point) return refuse();
            point = true;
            continue;
        }
        any_digit = true;
        if (digits.count == 0 && c == '0') {
            if (point) --place;
            continue;
        }
        if (digits.count < 18) {
            digits.text[digits.count++] = c;
            digits.value = digits.value * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) --place;
        } else if (!point) {
            ++place;  // a further digit counts only for its place value
        }
    }
    long long exp10 = 0;
    if (upper(s.peek()) == 'E' || upper(s.peek()) == 'D') {
        exponent = true;
        s.next();
        bool exp_negative = false;
        if (s.peek() == '+' || s.peek() == '-') {
            exp_negative = s.peek() == '-';
            s.next();
        }
        for (; is_digit(s.peek()); s.next()) {
            if (exp10 < 100000) exp10 = exp10 * 10 + (s.peek() - '0');
        }
        if (exp_negative) exp10 = -exp10;
    }
    char mark = 0;
    if (s.peek() == '!' || s.peek() == '#' || s.peek() == '%' || s.peek() == '&') {
        mark = s.peek();
        s.next();
    }
    if (!s.done()) return refuse();

    double value = 0;
    if (digits.count > 0) value = decimal_value(digits, place + exp10);
    if (negative && any_digit) value = -value;

    if (mark == '%' || mark == '&') {
        double low = mark == '%' ? -32768.0 : -2147483648.0;
        double high = mark == '%' ? 32767.0 : 2147483647.0;
        if (!any_digit || point || exponent || value < low || value > high) return refuse(kTypeMismatch);
    }
    return accept(value, precision);
}

// The usual entry, up to 15 digits and nothing else: its value is exact in
// a double, so it needs none of the reading above.
bool read_plain_whole(std::string_view line, double& value) {
    if (line.empty() || line.size() > 15) return false;
    std::uint64_t whole = 0;
    for (char c : line) {
        if (!is_digit(c)) return false;
        whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    }
    value = static_cast<double>(whole);
    return true;
}

}  // namespace

NumberReading read_number_entry(std::string_view line, Precision precision) {
    if (double whole; read_plain_whole(line, whole)) return accept(whole, precision);
    return read_written_number(line, precision);
}

TextReading read_text_entry(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && is_blank(line[i])) ++i;
    if (i < line.size() && line[i] == '"') {
        std::size_t close = line.find('"', i + 1);
        if (close == std::string_view::npos) return {true, std::string(line.substr(i + 1))};
        for (std::size_t j = close + 1; j < line.size(); ++j) {
            if (!is_blank(line[j])) return {false, {}};
        }
        return {true, std::string(line.substr(i + 1, close - i - 1))};
    }
    std::string_view text = line.substr(i);
    if (text.find(',') != std::string_view::npos) return {false, {}};
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return {true, std::string(text)};
}

}  // namespace orbworks
