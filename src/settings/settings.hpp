// The environment variables the program reads, checked once at start. A
// value that breaks its rule is refused before anything else happens (the
// terminal untouched): the program says which variable and value, and ends
// with status 2. Nothing falls back silently to a default.
//
//   ORBWORKS_PRINTER            where LPT1 goes: a path, or '|' and a
//                               command; unset or empty: LPT1.PRN
//   ORBWORKS_PRINTER_TIMEOUT_MS how long the printer may take to accept one
//                               character, a whole number of milliseconds
//                               from 1 to 3600000; unset or empty: 5000
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <variant>

namespace orbworks {

inline constexpr const char* kDefaultPrinterFile = "LPT1.PRN";
inline constexpr std::chrono::milliseconds kDefaultPrinterTimeout{5000};
inline constexpr long kLongestPrinterTimeoutMs = 3'600'000;

struct Settings {
    std::string printer_place = kDefaultPrinterFile;
    bool printer_place_is_default = true;  // ORBWORKS_PRINTER unset or empty
    std::chrono::milliseconds printer_timeout = kDefaultPrinterTimeout;
};

// A variable's value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The settings, or the message that refuses one ("orbworks: NAME='VALUE':
// why"). Without a lookup, the process environment.
std::variant<Settings, std::string> read_settings(const EnvironmentLookup& lookup = {});

}  // namespace orbworks
