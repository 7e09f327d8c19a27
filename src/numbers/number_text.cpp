#include "numbers/number_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace orbworks {
namespace {

// A little unsigned big integer, enough for the exact digits of any double.
class BigUint {
public:
    explicit BigUint(std::uint64_t v) {
        while (v) {
            limbs_.push_back(static_cast<std::uint32_t>(v));
            v >>= 32;
        }
    }
    void mul_small(std::uint32_t m) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            std::uint64_t t = std::uint64_t{limb} * m + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    void div_small(std::uint32_t d) {  // floor division
        std::uint64_t rem = 0;
        for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it) {
            std::uint64_t cur = (rem << 32) | *it;
            *it = static_cast<std::uint32_t>(cur / d);
            rem = cur % d;
        }
        trim();
    }
    void shift_left(int bits) {
        int words = bits / 32, rest = bits % 32;
        if (rest) {
            std::uint32_t carry = 0;
            for (auto& limb : limbs_) {
                std::uint32_t next = limb >> (32 - rest);
                limb = (limb << rest) | carry;
                carry = next;
            }
            if (carry) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(words), 0u);
    }
    void shift_right(int bits) {  // floor
        int words = bits / 32, rest = bits % 32;
        if (static_cast<std::size_t>(words) >= limbs_.size()) {
            limbs_.clear();
            return;
        }
        limbs_.erase(limbs_.begin(), limbs_.begin() + words);
        if (rest) {
            for (std::size_t i = 0; i < limbs_.size(); ++i) {
                std::uint32_t hi = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - rest) : 0;
                limbs_[i] = (limbs_[i] >> rest) | hi;
            }
        }
        trim();
    }
    // The value, or UINT64_MAX when it does not fit in 64 bits.
    std::uint64_t to_u64() const {
        if (limbs_.size() > 2) return UINT64_MAX;
        std::uint64_t v = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) v = (v << 32) | limbs_[i];
        return v;
    }

private:
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;
};

constexpr std::uint64_t kLow = 10'000'000'000'000'000ULL;  // 10^16
constexpr std::uint64_t kHigh = kLow * 10;                   // 10^17

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Uint128;

// The same in 128 bits where it fits: no shift to the left, and mantissa x
// 10^t below 2^128 (mantissa < 2^53, 10^22 < 2^74). That covers every
// magnitude from 10^-6 to 10^16, which is where a tool's numbers lie.
constexpr auto kPowersOfTen = [] {
    std::array<Uint128, 23> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

bool scaled_floor_fast(std::uint64_t mantissa, int exp2, int t, std::uint64_t& result) {
    if (exp2 > 0 || t < 0 || t > 22) return false;
    Uint128 n = mantissa * kPowersOfTen[static_cast<std::size_t>(t)];
    n = -exp2 >= 128 ? 0 : n >> -exp2;
    result = n > UINT64_MAX ? UINT64_MAX : static_cast<std::uint64_t>(n);
    return true;
}
#else
bool scaled_floor_fast(std::uint64_t, int, int, std::uint64_t&) { return false; }
#endif

// floor(|value| x 10^t), exactly, with |value| = mantissa x 2^exp2.
std::uint64_t scaled_floor(std::uint64_t mantissa, int exp2, int t) {
    std::uint64_t fast;
    if (scaled_floor_fast(mantissa, exp2, t, fast)) return fast;
    BigUint n(mantissa);
    if (exp2 > 0) n.shift_left(exp2);
    // Powers of ten in steps of at most 10^9 (floor divisions compose).
    auto power = [](int k) {
        std::uint32_t p = 1;
        for (int i = 0; i < k; ++i) p *= 10;
        return p;
    };
    for (int left = t; left > 0; left -= 9) n.mul_small(power(left < 9 ? left : 9));
    if (exp2 < 0) n.shift_right(-exp2);
    for (int left = -t; left > 0; left -= 9) n.div_small(power(left < 9 ? left : 9));
    return n.to_u64();
}

}  // namespace

LeadingDigits leading_digits(double magnitude) {
    int exp2 = 0;
    double frac = std::frexp(magnitude, &exp2);  // magnitude = frac x 2^exp2, frac in [0.5, 1)
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(frac, 53));
    exp2 -= 53;
    int e = static_cast<int>(std::floor(std::log10(magnitude)));
    for (;;) {
        std::uint64_t d = scaled_floor(mantissa, exp2, 16 - e);
        if (d < kLow) {
            --e;
        } else if (d >= kHigh) {
            ++e;
        } else {
            return {d, e};
        }
    }
}

std::size_t format_number_into(double value, Precision precision, char* out) {
    char* at = out;
    *at++ = std::signbit(value) && value != 0 ? '-' : ' ';
    if (value == 0) {
        *at++ = '0';
        return static_cast<std::size_t>(at - out);
    }

    // 16 digits, rounded half up from the exact value.
    LeadingDigits lead = leading_digits(std::fabs(value));
    std::uint64_t d = lead.digits / 10 + (lead.digits % 10 >= 5 ? 1 : 0);
    int e = lead.exp10 - 15;  // power of ten of the last digit
    if (d >= kLow) {          // carried into a 17th digit
        d /= 10;
        ++e;
    }
    const int keep = precision == Precision::Single ? 7 : 16;
    if (keep < 16) {
        std::uint64_t cut = 1;
        for (int i = 0; i < 16 - keep; ++i) cut *= 10;
        std::uint64_t rest = d % cut;
        d = d / cut + (rest >= cut / 2 ? 1 : 0);
        e += 16 - keep;
        std::uint64_t limit = 1;
        for (int i = 0; i < keep; ++i) limit *= 10;
        if (d >= limit) {
            d /= 10;
            ++e;
        }
    }
    while (d % 10 == 0) {
        d /= 10;
        ++e;
    }
    char digits[20]{};
    const int n = static_cast<int>(std::to_chars(digits, digits + sizeof digits, d).ptr - digits);
    const int p = e + n;

    auto put = [&](const char* from, int count) {
        for (int i = 0; i < count; ++i) *at++ = from[i];
    };
    auto zeros = [&](int count) {
        for (int i = 0; i < count; ++i) *at++ = '0';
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
        *at++ = static_cast<char>('0' + magnitude / 10 % 10);
        *at++ = static_cast<char>('0' + magnitude % 10);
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
