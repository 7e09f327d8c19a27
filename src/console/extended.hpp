// The arithmetic environment: every formula is carried in an extended type
// with a 64-bit significand (round to nearest) and rounded once when its
// result is stored as a single or a double. Faults are raised here and
// nowhere else.
#pragma once

#include <cfloat>
#include <cmath>

namespace orbworks {

static_assert(LDBL_MANT_DIG == 64,
              "orbworks needs long double with a 64-bit significand (x86 extended precision)");

// An arithmetic fault: the program stops with this message.
struct ArithmeticFault {
    const char* message;
};

inline constexpr const char* kOverflow = "Overflow";
inline constexpr const char* kDivisionByZero = "Division by zero";

// An intermediate value of one formula.
class Ext {
public:
    Ext(float v) : v_(v) {}
    Ext(double v) : v_(v) {}
    Ext(int v) : v_(v) {}

    friend Ext operator+(Ext a, Ext b) { return Ext(a.v_ + b.v_, 0); }
    friend Ext operator-(Ext a, Ext b) { return Ext(a.v_ - b.v_, 0); }
    friend Ext operator*(Ext a, Ext b) { return Ext(a.v_ * b.v_, 0); }
    friend Ext operator/(Ext a, Ext b) {
        if (b.v_ == 0) throw ArithmeticFault{a.v_ == 0 ? kOverflow : kDivisionByZero};
        return Ext(a.v_ / b.v_, 0);
    }
    friend Ext operator-(Ext a) { return Ext(-a.v_, 0); }
    friend Ext floor(Ext a) { return Ext(floorl(a.v_), 0); }

    long double raw() const { return v_; }

private:
    Ext(long double v, int) : v_(v) {}
    long double v_;
};

// Store a formula's result as a single: one rounding from the extended value.
inline float store_single(Ext e) {
    float f = static_cast<float>(e.raw());
    if (!std::isfinite(f)) throw ArithmeticFault{kOverflow};
    return f;
}

// Store a formula's result as a double: one rounding from the extended value.
inline double store_double(Ext e) {
    double d = static_cast<double>(e.raw());
    if (!std::isfinite(d)) throw ArithmeticFault{kOverflow};
    return d;
}

// Floor of a stored value, for the splits into whole and fractional parts.
inline float floor_single(float v) { return store_single(floor(Ext(v))); }

}  // namespace orbworks
