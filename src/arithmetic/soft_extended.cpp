#include "arithmetic/soft_extended.hpp"

#include <algorithm>
#include <bit>

#include "arithmetic/extended.hpp"
#include "arithmetic/same_bits.hpp"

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
    const auto bits = same_bits<std::uint64_t>(v);
    const auto biased_exponent = static_cast<std::int32_t>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased_exponent == 0x7ff) throw ArithmeticFault{kOverflow};
    negative_ = (bits >> 63) != 0;
    if (biased_exponent == 0) {  // zero or subnormal: fraction * 2^-1074
        if (fraction == 0) return;
        const int shift = std::countl_zero(fraction);
        significand_ = fraction << shift;
        exponent_ = -1074 - shift;
        return;
    }
    significand_ = (fraction | (std::uint64_t{1} << 52)) << 11;
    exponent_ = biased_exponent - 1075 - 11;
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
    const Wide y = Wide{0, small.significand_}.shifted_left(63).shifted_right_sticky(std::int64_t{big.exponent_} -
                                                                                     small.exponent_);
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
        const bool carry = i > 0 && (remainder & kTopBit) != 0;
        if (i > 0) remainder <<= 1;
        quotient = {(quotient.hi << 1) | (quotient.lo >> 63), quotient.lo << 1};
        if (carry || remainder >= b.significand_) {
            remainder -= b.significand_;
            quotient.lo |= 1;
        }
    }
    quotient = {(quotient.hi << 1) | (quotient.lo >> 63), (quotient.lo << 1) | (remainder != 0 ? 1u : 0u)};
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

// The binary formats the stores round to.
template <typename T>
struct Format;
template <>
struct Format<float> {
    using Bits = std::uint32_t;
    static constexpr int kDigits = 24;            // significand bits, the leading one included
    static constexpr int kLowestExponent = -149;  // of the last significand bit of the smallest subnormal
    static constexpr int kInfinityExponent = 0xff;
};
template <>
struct Format<double> {
    using Bits = std::uint64_t;
    static constexpr int kDigits = 53;
    static constexpr int kLowestExponent = -1074;
    static constexpr int kInfinityExponent = 0x7ff;
};

// One rounding of the 64-bit significand to the precision of T, with the
// subnormal range of T taken into account, to nearest with ties to even.
template <typename T>
T SoftExtended::to_binary() const {
    using F = Format<T>;
    using Bits = typename F::Bits;
    const Bits sign = negative_ ? Bits{1} << (sizeof(Bits) * 8 - 1) : 0;
    if (significand_ == 0) return same_bits<T>(sign);
    // Keep kDigits bits, fewer where the last one would fall below the
    // lowest exponent (subnormal results), none at all for tiny values.
    const std::int64_t top_exponent = std::int64_t{exponent_} + 63;  // of the leading significand bit
    const std::int64_t kept_bits = std::min<std::int64_t>(F::kDigits, top_exponent - F::kLowestExponent + 1);
    const std::int64_t dropped_bits = 64 - kept_bits;
    std::uint64_t kept = 0;
    if (dropped_bits <= 64) {
        const std::uint64_t dropped =
            dropped_bits == 64 ? significand_ : significand_ & ((std::uint64_t{1} << dropped_bits) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped_bits - 1);
        kept = dropped_bits == 64 ? 0 : significand_ >> dropped_bits;
        if (dropped > half || (dropped == half && (kept & 1) != 0)) ++kept;
    }
    if (kept == 0) return same_bits<T>(sign);
    // kept * 2^last with kept below 2^kDigits (or just reaching it by the
    // rounding) is encoded as (last - kLowestExponent) << (kDigits - 1) plus
    // kept: the leading one of kept steps the exponent field up.
    const std::int64_t last_exponent = std::int64_t{exponent_} + dropped_bits;
    const std::int64_t exponent_field = last_exponent - F::kLowestExponent;
    if (exponent_field >= F::kInfinityExponent) throw ArithmeticFault{kOverflow};
    const Bits magnitude = static_cast<Bits>((static_cast<std::uint64_t>(exponent_field) << (F::kDigits - 1)) + kept);
    if ((magnitude >> (F::kDigits - 1)) >= static_cast<Bits>(F::kInfinityExponent)) throw ArithmeticFault{kOverflow};
    return same_bits<T>(static_cast<Bits>(sign | magnitude));
}

float SoftExtended::to_single() const { return to_binary<float>(); }
double SoftExtended::to_double() const { return to_binary<double>(); }

}  // namespace orbworks
