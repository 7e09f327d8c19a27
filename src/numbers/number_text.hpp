// Number text: the sign position and the digits that an output statement
// writes for a value (the trailing blank is the output item's, not this).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "numbers/precision.hpp"

namespace orbworks {

std::string format_number(double value, Precision precision);

// The same written into `out`, which has room for kNumberTextRoom
// characters; returns how many it wrote.
inline constexpr std::size_t kNumberTextRoom = 32;
std::size_t format_number_into(double value, Precision precision, char* out);

// The first 17 significant decimal digits of |value| > 0, cut (not rounded),
// and the power of ten of the first: |value| = 0.d1d2... x 10^(exp10 + 1).
struct LeadingDigits {
    std::uint64_t digits;  // 10^16 <= digits < 10^17
    int exp10;
};
LeadingDigits leading_digits(double magnitude);

}  // namespace orbworks
