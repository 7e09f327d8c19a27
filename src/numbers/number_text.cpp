#include "numbers/number_text.hpp"

#include <array>
#include <bit>
#include <cstring>

#include "arithmetic/same_bits.hpp"

namespace orbworks {
namespace {

constexpr std::uint64_t kLow = 10'000'000'000'000'000ULL;  // 10^16
constexpr std::uint64_t kHigh = kLow * 10;                 // 10^17
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;

// A magnitude's exact value, mantissa x 2^exp2 with mantissa < 2^53, taken
// from the bits of the double (no library call, nothing rounded).
struct Binary {
    std::uint64_t mantissa;
    int exp2;
};

Binary binary_parts(std::uint64_t magnitude_bits) {
    constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;
    const int biased = static_cast<int>(magnitude_bits >> 52);
    const std::uint64_t fraction = magnitude_bits & kFraction;
    if (biased == 0) return {fraction, -1074};  // subnormal: no hidden bit
    return {fraction | (kFraction + 1), biased - 1075};
}

// floor(k x log10(2)), for |k| <= 1650, in integers: 78913 / 2^18 is close
// enough to log10(2) there. k x log10(2) is never whole for k != 0, so the
// floor below zero is one less than minus the floor of -k.
int floor_log10_of_pow2(int k) {
    if (k >= 0) return (k * 78913) >> 18;
    return -((-k * 78913) >> 18) - 1;
}

// A little unsigned big integer in fixed room, enough for the exact digits of
// any double: the largest it holds is a 53-bit mantissa x 10^341 (the
// smallest subnormal brought up to 17 digits), below 2^1187.
class BigUint {
public:
    explicit BigUint(std::uint64_t v) {
        while (v) {
            limbs_[size_++] = static_cast<std::uint32_t>(v);
            v >>= 32;
        }
    }
    void mul_small(std::uint32_t m) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            std::uint64_t t = std::uint64_t{limbs_[i]} * m + carry;
            limbs_[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry) limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }
    void div_small(std::uint32_t d) {  // floor division
        std::uint64_t rem = 0;
        for (std::size_t i = size_; i-- > 0;) {
            std::uint64_t cur = (rem << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(cur / d);
            rem = cur % d;
        }
        trim();
    }
    void shift_left(int bits) {
        const auto words = static_cast<std::size_t>(bits / 32);
        const int rest = bits % 32;
        if (rest) {
            std::uint32_t carry = 0;
            for (std::size_t i = 0; i < size_; ++i) {
                std::uint32_t next = limbs_[i] >> (32 - rest);
                limbs_[i] = (limbs_[i] << rest) | carry;
                carry = next;
            }
            if (carry) limbs_[size_++] = carry;
        }
        for (std::size_t i = size_; i-- > 0;) limbs_[i + words] = limbs_[i];
        for (std::size_t i = 0; i < words; ++i) limbs_[i] = 0;
        size_ += words;
    }
    void shift_right(int bits) {  // floor
        const auto words = static_cast<std::size_t>(bits / 32);
        const int rest = bits % 32;
        if (words >= size_) {
            size_ = 0;
            return;
        }
        size_ -= words;
        for (std::size_t i = 0; i < size_; ++i) limbs_[i] = limbs_[i + words];
        if (rest) {
            for (std::size_t i = 0; i < size_; ++i) {
                std::uint32_t hi = i + 1 < size_ ? limbs_[i + 1] << (32 - rest) : 0;
                limbs_[i] = (limbs_[i] >> rest) | hi;
            }
        }
        trim();
    }
    // The value, or UINT64_MAX when it does not fit in 64 bits.
    std::uint64_t to_u64() const {
        if (size_ > 2) return UINT64_MAX;
        std::uint64_t v = 0;
        for (std::size_t i = size_; i-- > 0;) v = (v << 32) | limbs_[i];
        return v;
    }

private:
    void trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }
    std::array<std::uint32_t, 40> limbs_{};
    std::size_t size_ = 0;
};

constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Uint128;

constexpr auto kWidePowersOfTen = [] {  // up to 10^38 < 2^128
    std::array<Uint128, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();
Uint128 power_of_ten(int t) { return kWidePowersOfTen[static_cast<std::size_t>(t)]; }

// The same in 128 bits where it fits, in two ways: below 2^53, mantissa x
// 10^t is below 2^128 for t <= 22 (mantissa < 2^53, 10^22 < 2^74), then
// shifted right; from 2^53 to 2^127 the value is whole, and divided by
// 10^-t. That covers every magnitude from 10^-6 to 2^127, which is where a
// tool's numbers lie.
bool scaled_floor_fast(std::uint64_t mantissa, int exp2, int t, std::uint64_t& result) {
    Uint128 n;
    if (exp2 <= 0 && t >= 0 && t <= 22) {
        n = mantissa * power_of_ten(t);
        n = -exp2 >= 128 ? 0 : n >> -exp2;
    } else if (exp2 > 0 && exp2 <= 74 && t <= 0 && t >= -38) {
        n = (Uint128{mantissa} << exp2) / power_of_ten(-t);
    } else {
        return false;
    }
    result = n > UINT64_MAX ? UINT64_MAX : static_cast<std::uint64_t>(n);
    return true;
}
#else
bool scaled_floor_fast(std::uint64_t, int, int, std::uint64_t&) { return false; }
#endif

// floor(mantissa x 2^exp2 x 10^t) in a big integer: for the far magnitudes
// only, so kept out of line, away from the usual path.
[[gnu::noinline]] std::uint64_t scaled_floor_big(std::uint64_t mantissa, int exp2, int t) {
    BigUint n(mantissa);
    if (exp2 > 0) n.shift_left(exp2);
    // Powers of ten in steps of at most 10^9 (floor divisions compose).
    auto power = [](int k) {
        return static_cast<std::uint32_t>(kPowersOfTen[static_cast<std::size_t>(k < 9 ? k : 9)]);
    };
    for (int left = t; left > 0; left -= 9) n.mul_small(power(left));
    if (exp2 < 0) n.shift_right(-exp2);
    for (int left = -t; left > 0; left -= 9) n.div_small(power(left));
    return n.to_u64();
}

// floor(mantissa x 2^exp2 x 10^t), exactly.
std::uint64_t scaled_floor(std::uint64_t mantissa, int exp2, int t) {
    std::uint64_t fast;
    return scaled_floor_fast(mantissa, exp2, t, fast) ? fast : scaled_floor_big(mantissa, exp2, t);
}

LeadingDigits leading_digits_of(Binary b) {
    // 2^k <= magnitude < 2^(k+1), so floor(log10(magnitude)) is floor(k x
    // log10(2)) or one more, which the digits show: floor(floor(x) / 10) is
    // floor(x / 10), so one division by ten corrects it.
    const int k = b.exp2 + 63 - std::countl_zero(b.mantissa);
    int e = floor_log10_of_pow2(k);
    std::uint64_t d = scaled_floor(b.mantissa, b.exp2, 16 - e);
    if (d >= kHigh) {
        d /= 10;
        ++e;
    }
    return {d, e};
}

// "00" "01" ... "99": two digits per division.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The last `count` decimal digits of x, leading zeros included, at `out`.
void write_digits(std::uint64_t x, int count, char* out) {
    char* end = out + count;
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[2 * static_cast<std::size_t>(x % 100)], 2);
        x /= 100;
    }
    if (count) *--end = static_cast<char>('0' + x);
}

// How many decimal digits x > 0 has: from its bit length (1233 / 2^12 is
// just under log10(2)), then one comparison.
int digit_count(std::uint64_t x) {
    const int guess = (64 - std::countl_zero(x)) * 1233 >> 12;
    return guess + (x >= kPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// A whole number below `limit`: its text is its digits, with nothing to
// round, so it skips the digit search.
bool whole_below(Binary b, std::uint64_t limit, std::uint64_t& whole) {
    if (b.exp2 >= 0) {
        if (b.exp2 > 10) return false;  // 2^63 and up: beyond any limit
        whole = b.mantissa << b.exp2;
    } else {
        if (b.exp2 < -52) return false;  // below 1
        const std::uint64_t fraction_bits = (std::uint64_t{1} << -b.exp2) - 1;
        if (b.mantissa & fraction_bits) return false;
        whole = b.mantissa >> -b.exp2;
    }
    return whole < limit;
}

}  // namespace

LeadingDigits leading_digits(double magnitude) {
    return leading_digits_of(binary_parts(same_bits<std::uint64_t>(magnitude) & ~kSignBit));
}

std::size_t format_number_into(double value, Precision precision, char* out) {
    const auto bits = same_bits<std::uint64_t>(value);
    const std::uint64_t magnitude_bits = bits & ~kSignBit;
    char* at = out;
    *at++ = (bits & kSignBit) && magnitude_bits ? '-' : ' ';  // -0 is shown as 0
    if (magnitude_bits == 0) {
        *at++ = '0';
        return static_cast<std::size_t>(at - out);
    }
    const Binary binary = binary_parts(magnitude_bits);
    const int keep = precision == Precision::Single ? 7 : 16;

    std::uint64_t whole;
    if (whole_below(binary, kPowersOfTen[static_cast<std::size_t>(keep)], whole)) {
        const int n = digit_count(whole);
        write_digits(whole, n, at);
        return static_cast<std::size_t>(at + n - out);
    }

    // 16 digits, rounded half up from the exact value.
    const LeadingDigits lead = leading_digits_of(binary);
    std::uint64_t d = lead.digits / 10 + (lead.digits % 10 >= 5 ? 1 : 0);
    int e = lead.exp10 - 15;  // power of ten of the last digit
    if (d >= kLow) {          // carried into a 17th digit
        d /= 10;
        ++e;
    }
    if (keep < 16) {
        constexpr std::uint64_t cut = 1'000'000'000;  // 10^(16 - 7)
        const std::uint64_t rest = d % cut;
        d = d / cut + (rest >= cut / 2 ? 1 : 0);
        e += 9;
        if (d >= 10'000'000) {
            d /= 10;
            ++e;
        }
    }
    // Exactly `keep` digits now; the trailing zeros go.
    char digits[16];
    write_digits(d, keep, digits);
    int n = keep;
    while (digits[n - 1] == '0') --n;
    e += keep - n;
    const int p = e + n;

    auto put = [&](const char* from, int count) {
        std::memcpy(at, from, static_cast<std::size_t>(count));
        at += count;
    };
    auto zeros = [&](int count) {
        std::memset(at, '0', static_cast<std::size_t>(count));
        at += count;
    };
    if (p > keep || e < -keep) {
        *at++ = digits[0];
        if (n > 1) {
            *at++ = '.';
            put(digits + 1, n - 1);
        }
        *at++ = precision == Precision::Single ? 'E' : 'D';
        const int x = p - 1;
        *at++ = x < 0 ? '-' : '+';
        const int magnitude = x < 0 ? -x : x;
        if (magnitude >= 100) *at++ = static_cast<char>('0' + magnitude / 100);
        put(&kDigitPairs[2 * static_cast<std::size_t>(magnitude % 100)], 2);
    } else if (p <= 0) {
        *at++ = '.';
        zeros(-p);
        put(digits, n);
    } else if (p < n) {
        put(digits, p);
        *at++ = '.';
        put(digits + p, n - p);
    } else {
        put(digits, n);
        zeros(p - n);
    }
    return static_cast<std::size_t>(at - out);
}

std::string format_number(double value, Precision precision) {
    char text[kNumberTextRoom];
    return std::string(text, format_number_into(value, precision, text));
}

}  // namespace orbworks
