/*
 * Turns two environment variables into a Settings value, or returns the message that refuses one.
 * An unset variable and an empty one look the same after the lookup, and both leave the default in
 * place.
 */
#include "settings/settings.hpp"

#include <cstdlib>
#include <string_view>

namespace orbworks {
namespace {

// A value as it may be quoted back: control characters would be taken by a
// terminal, so they are shown as \xNN.
std::string quoted(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "'";
    // Taken as unsigned, so bytes from 0x80 up don't count as below 0x20 and pass unchanged; a tab
    // becomes \x09.
    for (unsigned char c : value) {
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "'";
}

std::string refusal(const char* name, std::string_view value, const char* rule) {
    return std::string("orbworks: ") + name + "=" + quoted(value) + ": " + rule;
}

// Digits only (no sign, blank or unit), at most `longest` in value.
bool whole_number_in(std::string_view text, long lowest, long longest, long& value) {
    // The length is limited before the arithmetic: 12 digits stay within a 64-bit long. Leading
    // zeros count too, so 5000 written with 13 digits is refused. On a refusal `value` may already
    // be changed: 12x leaves 12 in it.
    if (text.empty() || text.size() > 12) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value >= lowest && value <= longest;
}

}  // namespace

std::variant<Settings, std::string> read_settings(const EnvironmentLookup& lookup) {
    // The view points at what the lookup returned; a value to be kept is copied, as printer_place
    // does.
    auto get = [&](const char* name) -> std::string_view {
        const char* v = lookup ? lookup(name) : std::getenv(name);
        return v ? v : "";
    };
    Settings s;

    constexpr const char* kPlace = "ORBWORKS_PRINTER";
    if (std::string_view place = get(kPlace); !place.empty()) {
        s.printer_place = place;
        s.printer_place_is_default = false;
    }

    constexpr const char* kTimeout = "ORBWORKS_PRINTER_TIMEOUT_MS";
    if (std::string_view timeout = get(kTimeout); !timeout.empty()) {
        long ms = 0;
        if (!whole_number_in(timeout, 1, kLongestPrinterTimeoutMs, ms)) {
            return refusal(kTimeout, timeout, "not a whole number of milliseconds from 1 to 3600000");
        }
        s.printer_timeout = std::chrono::milliseconds(ms);
    }
    return s;
}

}  // namespace orbworks
