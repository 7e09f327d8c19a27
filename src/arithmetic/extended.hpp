// The arithmetic environment: every formula is carried in an extended type
// with a 64-bit significand (round to nearest) and rounded once when its
// result is stored as a single or a double. Faults are raised here and
// nowhere else.
//
// Two implementations give the same results: the machine's long double where
// it is the x86 extended type (see below), and SoftExtended (plain integer arithmetic)
// everywhere else, or on x86 too when ORBWORKS_PORTABLE_EXTENDED is defined.
#pragma once

#include <cfloat>
#include <cmath>

#include "arithmetic/soft_extended.hpp"

// The x87 type serves only where float and double are evaluated in their
// own precision (FLT_EVAL_METHOD 0: x86-64, or 32-bit x86 with SSE2). With
// x87 arithmetic for them too, GCC's C++ may keep a stored single or double
// in a register at 64 bits, unrounded, and round it later (or test it for
// overflow before it is rounded), so there the portable type serves.
#if LDBL_MANT_DIG == 64 && FLT_EVAL_METHOD == 0
#define ORBWORKS_HAVE_NATIVE_EXTENDED 1
#endif
#if FLT_RADIX == 2 && FLT_MANT_DIG == 24 && DBL_MANT_DIG == 53 && FLT_MAX_EXP == 128 && DBL_MAX_EXP == 1024
#define ORBWORKS_HAVE_SOFT_EXTENDED 1
#endif
#if !defined(ORBWORKS_HAVE_SOFT_EXTENDED) && \
    (defined(ORBWORKS_PORTABLE_EXTENDED) || !defined(ORBWORKS_HAVE_NATIVE_EXTENDED))
#error \
    "orbworks needs IEEE 754 single and double (or, without ORBWORKS_PORTABLE_EXTENDED, long double with a 64-bit significand)"
#endif

namespace orbworks {

// An arithmetic fault: the program stops with this message.
struct ArithmeticFault {
    const char* message;
};

inline constexpr const char* kOverflow = "Overflow";
inline constexpr const char* kDivisionByZero = "Division by zero";

#ifdef ORBWORKS_HAVE_NATIVE_EXTENDED
// The x86 extended type of the machine.
class NativeExtended {
public:
    NativeExtended(float v) : v_(v) {}
    NativeExtended(double v) : v_(v) {}
    NativeExtended(int v) : v_(v) {}

    friend NativeExtended operator+(NativeExtended a, NativeExtended b) { return NativeExtended(a.v_ + b.v_, 0); }
    friend NativeExtended operator-(NativeExtended a, NativeExtended b) { return NativeExtended(a.v_ - b.v_, 0); }
    friend NativeExtended operator*(NativeExtended a, NativeExtended b) { return NativeExtended(a.v_ * b.v_, 0); }
    friend NativeExtended operator/(NativeExtended a, NativeExtended b) {
        if (b.v_ == 0) throw ArithmeticFault{a.v_ == 0 ? kOverflow : kDivisionByZero};
        return NativeExtended(a.v_ / b.v_, 0);
    }
    friend NativeExtended operator-(NativeExtended a) { return NativeExtended(-a.v_, 0); }
    friend NativeExtended floor(NativeExtended a) { return NativeExtended(floorl(a.v_), 0); }

    float to_single() const {
        float f = static_cast<float>(v_);
        if (!std::isfinite(f)) throw ArithmeticFault{kOverflow};
        return f;
    }
    double to_double() const {
        double d = static_cast<double>(v_);
        if (!std::isfinite(d)) throw ArithmeticFault{kOverflow};
        return d;
    }

    long double raw() const { return v_; }

private:
    NativeExtended(long double v, int) : v_(v) {}
    long double v_;
};
#endif

// An intermediate value of one formula.
#if defined(ORBWORKS_PORTABLE_EXTENDED) || !defined(ORBWORKS_HAVE_NATIVE_EXTENDED)
using Ext = SoftExtended;
#else
using Ext = NativeExtended;
#endif

// Store a formula's result as a single: one rounding from the extended value.
inline float store_single(Ext e) { return e.to_single(); }

// Store a formula's result as a double: one rounding from the extended value.
inline double store_double(Ext e) { return e.to_double(); }

// Floor of a stored value, for the splits into whole and fractional parts.
inline float floor_single(float v) { return store_single(floor(Ext(v))); }

}  // namespace orbworks
