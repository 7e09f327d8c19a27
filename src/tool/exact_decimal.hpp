// The exact decimal value of a stored number. Every binary fraction has a
// finite decimal expansion, so nothing is rounded: 29.999542236328125 for
// the single that shows as 29.99954.
#pragma once

#include <string>

namespace orbworks {

// Plain decimal notation, no exponent: an optional "-", the whole part
// ("0" below 1), and the fraction after a "." only when there is one, with
// no trailing zeros. Negative zero is "-0". A single is passed widened to a
// double, which holds it exactly. Not for infinities and NaN, which no
// stored value can be.
std::string exact_decimal(double value);

}  // namespace orbworks
