#include "console/soft_extended.hpp"

#include <bit>
#include <cmath>
#include <limits>

#include "console/extended.hpp"

namespace orbworks {

namespace {

// Exponents far beyond anything a formula of singles and doubles reaches: a
// result above the top is an "Overflow" fault at once (it could only end in
// one at its store), a result below the bottom is a zero.
constexpr std::int64_t kExponentLimit = std::int64_t{1} << 20;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

}  // namespace

struct SoftExtended::Wide {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;

    bool is_zero() const { return (hi | lo) == 0; }
    int leading_zeros() const { return hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(lo); }

    Wide shifted_left(int n) const {
        if (n == 0) return *this;
        if (n >= 64) return {lo << (n - 64), 0};
        return {(hi << n) | (lo >> (64 - n)), lo << n};
    }
    // Shifts right; bits shifted out leave a 1 in the lowest bit (sticky).
    Wide shifted_right_sticky(std::int64_t n) const {
        if (n == 0) return *this;
        if (n >= 128) return {0, is_zero() ? 0u : 1u};
        Wide kept = n >= 64 ? Wide{0, hi >> (n - 64)} : Wide{hi >> n, (lo >> n) | (hi << (64 - n))};
        Wide lost_back = kept.shifted_left(static_cast<int>(n));
        if (lost_back.hi != hi || lost_back.lo != lo) kept.lo |= 1;
        return kept;
    }
    friend Wide operator+(Wide a, Wide b) {
        Wide s{a.hi + b.hi, a.lo + b.lo};
        if (s.lo < a.lo) ++s.hi;
        return s;
    }
    friend Wide operator-(Wide a, Wide b) {
        Wide d{a.hi - b.hi, a.lo - b.lo};
        if (a.lo < b.lo) --d.hi;
        return d;
    }
    static Wide product(std::uint64_t a, std::uint64_t b) {
        const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
        const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t mid = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xffffffffu)};
    }
};

// The value magnitude * 2^exponent with the given sign, rounded to a 64-bit
// significand, to nearest with ties to even. A zero magnitude is a zero.
SoftExtended SoftExtended::rounded(bool negative, Wide magnitude, std::int64_t exponent) {
    SoftExtended r;
    r.negative_ = negative;
    if (magnitude.is_zero()) return r;
    const int shift = magnitude.leading_zeros();
    const Wide m = magnitude.shifted_left(shift);
    std::uint64_t significand = m.hi;
    exponent += 64 - shift;
    if (m.lo > kTopBit || (m.lo == kTopBit && (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = kTopBit;
            ++exponent;
        }
    }
    if (exponent > kExponentLimit) throw ArithmeticFault{kOverflow};
    if (exponent < -kExponentLimit) return r;
    r.significand_ = significand;
    r.exponent_ = static_cast<std::int32_t>(exponent);
    return r;
}

SoftExtended::SoftExtended(double v) {
    if (!std::isfinite(v)) throw ArithmeticFault{kOverflow};
    negative_ = std::signbit(v);
    if (v == 0) return;
    int e = 0;
    const double fraction = std::frexp(std::fabs(v), &e);  // in [0.5, 1)
    significand_ = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    exponent_ = e - 64;
}

SoftExtended::SoftExtended(float v) : SoftExtended(static_cast<double>(v)) {}

SoftExtended::SoftExtended(int v) {
    const std::int64_t wide = v;
    *this = rounded(wide < 0, Wide{0, static_cast<std::uint64_t>(wide < 0 ? -wide : wide)}, 0);
}

SoftExtended operator+(SoftExtended a, SoftExtended b) {
    using Wide = SoftExtended::Wide;
    if (b.significand_ == 0) {
        if (a.significand_ == 0) a.negative_ = a.negative_ && b.negative_;
        return a;
    }
    if (a.significand_ == 0) return b;
    const bool a_larger = a.exponent_ != b.exponent_ ? a.exponent_ > b.exponent_ : a.significand_ >= b.significand_;
    const SoftExtended& big = a_larger ? a : b;
    const SoftExtended& small = a_larger ? b : a;
    // Both significands shifted up by 63 bits: one bit of room for a carry,
    // 63 guard bits below the significand of the larger operand.
    const Wide x = Wide{0, big.significand_}.shifted_left(63);
    const Wide y = Wide{0, small.significand_}.shifted_left(63).shifted_right_sticky(
        std::int64_t{big.exponent_} - small.exponent_);
    const std::int64_t exponent = std::int64_t{big.exponent_} - 63;
    if (big.negative_ == small.negative_) return SoftExtended::rounded(big.negative_, x + y, exponent);
    // An exact cancellation gives +0 under round to nearest.
    const Wide difference = x - y;
    return SoftExtended::rounded(difference.is_zero() ? false : big.negative_, difference, exponent);
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.significand_ == 0 || b.significand_ == 0) return SoftExtended::rounded(negative, {}, 0);
    return SoftExtended::rounded(negative, SoftExtended::Wide::product(a.significand_, b.significand_),
                                 std::int64_t{a.exponent_} + b.exponent_);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
    if (b.significand_ == 0) throw ArithmeticFault{a.significand_ == 0 ? kOverflow : kDivisionByZero};
    const bool negative = a.negative_ != b.negative_;
    if (a.significand_ == 0) return SoftExtended::rounded(negative, {}, 0);
    // Long division: 67 quotient bits of a.significand * 2^66 / b.significand
    // (at least 66 significant ones), then one sticky bit for the remainder.
    std::uint64_t remainder = a.significand_;
    SoftExtended::Wide quotient;
    for (int i = 0; i <= 66; ++i) {
        bool carry = false;
        if (i > 0) {
            carry = (remainder & kTopBit) != 0;
            remainder <<= 1;
        }
        quotient = quotient.shifted_left(1);
        if (carry || remainder >= b.significand_) {
            remainder -= b.significand_;
            quotient.lo |= 1;
        }
    }
    quotient = quotient.shifted_left(1);
    if (remainder != 0) quotient.lo |= 1;
    return SoftExtended::rounded(negative, quotient, std::int64_t{a.exponent_} - b.exponent_ - 67);
}

SoftExtended floor(SoftExtended a) {
    if (a.significand_ == 0 || a.exponent_ >= 0) return a;  // zero or already whole
    if (a.exponent_ <= -64) return a.negative_ ? SoftExtended(-1) : SoftExtended::rounded(false, {}, 0);
    const int fraction_bits = -a.exponent_;
    const std::uint64_t fraction_mask = (std::uint64_t{1} << fraction_bits) - 1;
    if ((a.significand_ & fraction_mask) == 0) return a;
    const std::uint64_t whole = a.significand_ & ~fraction_mask;
    SoftExtended::Wide magnitude{0, whole};
    if (a.negative_) magnitude = magnitude + SoftExtended::Wide{0, std::uint64_t{1} << fraction_bits};
    return SoftExtended::rounded(a.negative_, magnitude, a.exponent_);
}

// One rounding of the 64-bit significand to the precision of T, with the
// subnormal range of T taken into account, to nearest with ties to even.
template <typename T>
T SoftExtended::to_binary() const {
    constexpr int kDigits = std::numeric_limits<T>::digits;
    constexpr int kMinNormalExponent = std::numeric_limits<T>::min_exponent - 1;
    if (significand_ == 0) return negative_ ? -T(0) : T(0);
    const std::int64_t top_exponent = std::int64_t{exponent_} + 63;  // the value is in [2^top, 2^(top+1))
    std::int64_t kept_bits = kDigits;
    if (top_exponent < kMinNormalExponent) kept_bits -= kMinNormalExponent - top_exponent;
    const std::int64_t dropped_bits = 64 - kept_bits;
    std::uint64_t kept = 0;
    if (dropped_bits <= 64) {
        const std::uint64_t dropped =
            dropped_bits == 64 ? significand_ : significand_ & ((std::uint64_t{1} << dropped_bits) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped_bits - 1);
        kept = dropped_bits == 64 ? 0 : significand_ >> dropped_bits;
        if (dropped > half || (dropped == half && (kept & 1) != 0)) ++kept;
    }
    // kept has at most kDigits + 1 bits, so it converts exactly, and the
    // scaled value is exactly representable unless it overflows.
    const T magnitude = std::ldexp(static_cast<T>(kept), static_cast<int>(exponent_ + dropped_bits));
    if (!std::isfinite(magnitude)) throw ArithmeticFault{kOverflow};
    return negative_ ? -magnitude : magnitude;
}

float SoftExtended::to_single() const { return to_binary<float>(); }
double SoftExtended::to_double() const { return to_binary<double>(); }

}  // namespace orbworks
