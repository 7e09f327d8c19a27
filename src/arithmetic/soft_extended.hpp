// The extended arithmetic of the formulas in plain integer arithmetic, the
// same on every machine: a 64-bit significand, round to nearest even after
// every operation, and one correctly rounded step when a result is stored as
// a single or a double. It gives the same results as the x86 extended type
// for every formula of the tools and is used where that type is missing.
#pragma once

#include <cstdint>

namespace orbworks {

class SoftExtended {
public:
    // Exact conversions in. A non-finite operand is an "Overflow" fault.
    SoftExtended(float v);
    SoftExtended(double v);
    SoftExtended(int v);

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + -b; }
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    // x/0 is "Division by zero", 0/0 is "Overflow".
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a) {
        a.negative_ = !a.negative_;
        return a;
    }
    // The largest whole number not greater than the value (floor(-0) is -0).
    friend SoftExtended floor(SoftExtended a);

    // One rounding to the nearest single or double (ties to even, subnormal
    // results included); a result beyond the range is an "Overflow" fault.
    float to_single() const;
    double to_double() const;

    // The value is (-1)^negative * significand * 2^exponent; the significand
    // is 0 (a zero of either sign) or has its top bit set.
    bool negative() const { return negative_; }
    std::uint64_t significand() const { return significand_; }
    std::int32_t exponent() const { return exponent_; }

private:
    SoftExtended() = default;
    struct Wide;  // an unsigned 128-bit intermediate
    static SoftExtended rounded(bool negative, Wide magnitude, std::int64_t exponent);
    template <typename T>
    T to_binary() const;

    // In this order the value fits in two machine words.
    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = 0;
    bool negative_ = false;
};

}  // namespace orbworks
