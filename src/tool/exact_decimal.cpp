/*
 * Turns a finite double into its full decimal text with whole-number arithmetic alone, so no digit
 * is rounded. The value is split into a mantissa and a power of two, and the mantissa is reduced
 * and loaded into a Decimal. Repeated multiplication by 2 gives a whole number, and by 5 the
 * digits of a fraction, where just the point is left to place.
 */
#include "tool/exact_decimal.hpp"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace orbworks {
namespace {

// A whole number in base 10^9 limbs, least significant first.
class Decimal {
public:
    // Runs at least once, so that even 0 gets a limb and digits() can read limbs_.back().
    explicit Decimal(std::uint64_t v) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(v % kBase));
            v /= kBase;
        } while (v);
    }
    // A limb below 10^9 times a 32-bit factor, plus the carry, stays below 2^64.
    void multiply(std::uint32_t m) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t t = std::uint64_t{limb} * m + carry;
            limb = static_cast<std::uint32_t>(t % kBase);
            carry = t / kBase;
        }
        while (carry) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }
    std::string digits() const {
        std::string s = std::to_string(limbs_.back());
        for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
            const std::string part = std::to_string(limbs_[i]);
            // Lower limbs need their leading zeros: limbs {5, 1} read 1000000005, not 15.
            s += std::string(9 - part.size(), '0') + part;
        }
        return s;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

}  // namespace

std::string exact_decimal(double value) {
    if (!std::isfinite(value)) throw std::invalid_argument("exact_decimal: not a finite value");
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0) return sign + "0";

    // |value| = mantissa x 2^exp2 with a whole mantissa.
    int exp2 = 0;
    const double fraction = std::frexp(std::fabs(value), &exp2);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exp2 -= 53;
    while (exp2 < 0 && mantissa % 2 == 0) {
        mantissa /= 2;
        ++exp2;
    }

    Decimal n(mantissa);
    if (exp2 >= 0) {
        for (int i = 0; i < exp2; ++i) n.multiply(2);
        return sign + n.digits();
    }
    // mantissa / 2^k = mantissa x 5^k / 10^k, and the mantissa is odd, so
    // the k-th decimal is the last non-zero one.
    const int k = -exp2;
    for (int i = 0; i < k; ++i) n.multiply(5);
    std::string digits = n.digits();
    // Pads to k + 1 digits so that a "0" stands before the point: 0.0625 is 1 / 2^4, its digits
    // 625 become 00625, and the result is 0.0625.
    if (static_cast<int>(digits.size()) <= k) digits.insert(0, static_cast<std::size_t>(k) + 1 - digits.size(), '0');
    const std::size_t point = digits.size() - static_cast<std::size_t>(k);
    return sign + digits.substr(0, point) + "." + digits.substr(point);
}

}  // namespace orbworks
