// Number entries: any typed line is read or refused, never more. An accepted
// Single is a float value; Single and Double agree (the Single is the Double
// rounded once more), and blanks and tabs between the characters change nothing.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "numbers/entry_reading.hpp"
#include "arithmetic/extended.hpp"
#include "fuzz_check.hpp"

using namespace orbworks;

namespace {

bool known_message(const char* message) {
    return message == nullptr || std::strcmp(message, kOverflow) == 0 || std::strcmp(message, kTypeMismatch) == 0;
}

bool same_value(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 300) return 0;  // an entry holds at most 255 characters
    const std::string_view line(reinterpret_cast<const char*>(data), size);

    const NumberReading single = read_number_entry(line, Single);
    const NumberReading dbl = read_number_entry(line, Double);
    for (const NumberReading* r : {&single, &dbl}) {
        FUZZ_CHECK(known_message(r->message));
        if (r->accepted) {
            FUZZ_CHECK(r->message == nullptr);
            FUZZ_CHECK(std::isfinite(r->value));
        }
    }
    if (single.accepted) {
        FUZZ_CHECK(static_cast<double>(static_cast<float>(single.value)) == single.value);
    }

    // Single is Double rounded to single precision; too large for a single is "Overflow".
    if (dbl.accepted) {
        const float rounded = static_cast<float>(dbl.value);
        if (std::isfinite(rounded)) {
            FUZZ_CHECK(single.accepted);
            FUZZ_CHECK(same_value(single.value, rounded));
        } else {
            FUZZ_CHECK(!single.accepted);
            FUZZ_CHECK(single.message && std::strcmp(single.message, kOverflow) == 0);
        }
    } else {
        FUZZ_CHECK(!single.accepted);
    }

    // Outside the &H and &O forms, blanks anywhere are ignored: the entry
    // without them reads the same.
    std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && line[first] != '&') {
        std::string packed;
        for (char c : line) {
            if (c != ' ' && c != '\t') packed += c;
        }
        if (!packed.empty() && packed[0] != '&') {
            const NumberReading again = read_number_entry(packed, Double);
            FUZZ_CHECK(again.accepted == dbl.accepted);
            if (again.accepted) FUZZ_CHECK(same_value(again.value, dbl.value));
        }
    }
    return 0;
}
