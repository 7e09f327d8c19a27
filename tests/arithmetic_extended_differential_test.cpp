// The portable extended arithmetic against the machine's x86 extended type:
// every value, every store and every fault must be the same.
//
// The default run takes a second or two; ORBWORKS_DIFFERENTIAL_ROUNDS=N runs
// N times as many cases, or a share of them for a fraction (0.05), as under
// an emulator (ORBWORKS_DIFFERENTIAL_SEED=S picks another seed).
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "arithmetic/extended.hpp"
#include "prediction_chain.hpp"

#ifdef ORBWORKS_HAVE_NATIVE_EXTENDED

namespace orbworks {
namespace {

template <typename E>
struct Use {
    using type = E;
};

// A formula written once with the extended type E, for both implementations.
#define FORMULA(...)                            \
    [&](auto use) {                             \
        using E = typename decltype(use)::type; \
        return __VA_ARGS__;                     \
    }

// What one formula gave: the extended value (sign, 64-bit significand,
// exponent), its stores as single and double, or the fault of each step
// (compared as text: a message may sit at more than one address).
struct Outcome {
    std::string_view fault;
    bool negative = false;
    std::uint64_t significand = 0;
    std::int64_t exponent = 0;
    std::string_view single_fault;
    std::uint32_t single_bits = 0;
    std::string_view double_fault;
    std::uint64_t double_bits = 0;

    bool operator==(const Outcome&) const = default;
};

void take_value(Outcome& o, NativeExtended e) {
    const long double v = e.raw();
    o.negative = std::signbit(v);
    if (v == 0) return;
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(v), &exponent);
    o.significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    o.exponent = exponent - 64;
}

void take_value(Outcome& o, SoftExtended e) {
    o.negative = e.negative();
    o.significand = e.significand();
    o.exponent = e.significand() == 0 ? 0 : e.exponent();
}

template <typename E, typename Formula>
Outcome evaluate(const Formula& formula) {
    Outcome o;
    try {
        const E value = formula(Use<E>{});
        take_value(o, value);
        try {
            o.single_bits = std::bit_cast<std::uint32_t>(value.to_single());
        } catch (const ArithmeticFault& f) {
            o.single_fault = f.message;
        }
        try {
            o.double_bits = std::bit_cast<std::uint64_t>(value.to_double());
        } catch (const ArithmeticFault& f) {
            o.double_fault = f.message;
        }
    } catch (const ArithmeticFault& f) {
        o.fault = f.message;
    }
    return o;
}

std::string text(const Outcome& o) {
    std::ostringstream s;
    if (!o.fault.empty()) return "fault " + std::string(o.fault);
    s << (o.negative ? "-" : "+") << std::hex << o.significand << std::dec << "*2^" << o.exponent << " single "
      << o.single_fault << std::hex << o.single_bits << " double " << o.double_fault << o.double_bits;
    return s.str();
}

std::string hex(double v) {
    std::ostringstream s;
    s << std::hexfloat << v;
    return s.str();
}

// ROUNDS times `base` cases; a fraction such as 0.05 runs fewer, for a
// machine that is only emulated, but always at least one.
std::size_t scaled_rounds(std::size_t base) {
    const char* n = std::getenv("ORBWORKS_DIFFERENTIAL_ROUNDS");
    const double factor = n ? std::strtod(n, nullptr) : 1;
    if (!(factor > 0)) return base;
    const double scaled = static_cast<double>(base) * factor;
    return scaled < 1 ? 1 : static_cast<std::size_t>(scaled);
}

std::uint64_t seed() {
    const char* s = std::getenv("ORBWORKS_DIFFERENTIAL_SEED");
    return s ? std::strtoull(s, nullptr, 10) : 13;
}

// Counts the cases of one test and reports the first few differences.
class Agreement {
public:
    // describe() names the case; it is called only when the two differ.
    template <typename Formula, typename Describe>
    void check(const Formula& formula, const Describe& describe) {
        ++cases_;
        const Outcome native = evaluate<NativeExtended>(formula);
        const Outcome soft = evaluate<SoftExtended>(formula);
        if (native == soft) return;
        if (++differences_ <= 5)
            ADD_FAILURE() << describe() << "\n  native   " << text(native) << "\n  portable " << text(soft);
    }
    ~Agreement() { EXPECT_EQ(differences_, 0u) << "differences in " << cases_ << " cases"; }

private:
    std::size_t cases_ = 0;
    std::size_t differences_ = 0;
};

// Operands: any finite double or float bit pattern (huge, tiny, subnormal),
// values of the size the tools see, whole numbers, simple fractions, zeros.
class Operands {
public:
    Operands() : rng_(seed()) {}

    std::uint64_t bits() { return rng_(); }
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

    double any_double() {
        switch (below(10)) {
            case 0:
            case 1:
            case 2: {
                double d;
                do d = std::bit_cast<double>(bits());
                while (!std::isfinite(d));
                return d;
            }
            case 3:
            case 4: return sign() * std::ldexp(static_cast<double>(bits() >> 11), below(70) - 35 - 53);
            case 5: return below(2001) - 1000;
            case 6: return (below(2001) - 1000) / 256.0;
            case 7: return below(2) ? 0.0 : -0.0;
            default: return any_float();
        }
    }

    float any_float() {
        if (below(2)) {
            float f;
            do f = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
            while (!std::isfinite(f));
            return f;
        }
        return static_cast<float>(sign() * std::ldexp(static_cast<double>(bits() >> 40), below(40) - 20 - 24));
    }

    int any_int() {
        switch (below(4)) {
            case 0: return std::numeric_limits<int>::min() + below(3);
            case 1: return std::numeric_limits<int>::max() - below(3);
            case 2: return below(2001) - 1000;
            default: return static_cast<int>(static_cast<std::uint32_t>(bits()));
        }
    }

    double sign() { return below(2) ? 1.0 : -1.0; }

private:
    std::mt19937_64 rng_;
};

// An extended operand built in one of several ways, so that its significand
// may use all 64 bits.
struct Recipe {
    int kind = 0;
    double x = 0, y = 0;
    float f = 0;
    int i = 0;

    template <typename E>
    E build() const {
        switch (kind) {
            case 0: return E(f);
            case 1: return E(x);
            case 2: return E(i);
            case 3: return E(x) + E(y);
            default: return E(x) / E(y);
        }
    }
    std::string text() const {
        switch (kind) {
            case 0: return hex(f);
            case 1: return hex(x);
            case 2: return std::to_string(i);
            case 3: return "(" + hex(x) + " + " + hex(y) + ")";
            default: return "(" + hex(x) + " / " + hex(y) + ")";
        }
    }
};

Recipe any_recipe(Operands& r) {
    Recipe p;
    p.kind = r.below(5);
    p.f = r.any_float();
    p.x = r.any_double();
    p.i = r.any_int();
    // A second part at a random distance below the first fills the significand.
    p.y = p.kind == 3 ? r.sign() * std::ldexp(std::fabs(p.x) + 1e-300, -r.below(75)) * (1 + r.below(1000) / 999.0)
                      : r.any_double();
    if (p.kind == 4 && p.y == 0) p.y = 3;
    return p;
}

constexpr std::size_t kOperationRounds = 150000;

TEST(ExtendedDifferential, OperationsAndStoresAgree) {
    Operands r;
    Agreement agree;
    const std::size_t rounds = scaled_rounds(kOperationRounds);
    for (std::size_t n = 0; n < rounds; ++n) {
        const Recipe a = any_recipe(r), b = any_recipe(r);
        const auto what = [&] { return a.text() + " op " + b.text(); };
        agree.check(FORMULA(a.build<E>() + b.build<E>()), [&] { return "+ " + what(); });
        agree.check(FORMULA(a.build<E>() - b.build<E>()), [&] { return "- " + what(); });
        agree.check(FORMULA(a.build<E>() * b.build<E>()), [&] { return "* " + what(); });
        agree.check(FORMULA(a.build<E>() / b.build<E>()), [&] { return "/ " + what(); });
        agree.check(FORMULA(-a.build<E>()), [&] { return "neg " + what(); });
        agree.check(FORMULA(floor(a.build<E>())), [&] { return "floor " + what(); });
    }
}

TEST(ExtendedDifferential, FormulaChainsAgree) {
    Operands r;
    Agreement agree;
    const std::size_t rounds = scaled_rounds(100000);
    for (std::size_t n = 0; n < rounds; ++n) {
        const float a = r.any_float(), b = r.any_float(), c = r.any_float();
        const double d = r.any_double();
        const auto what = [&] { return hex(a) + " " + hex(b) + " " + hex(c) + " " + hex(d); };
        agree.check(FORMULA((E(a) / 256 + E(b)) * E(c) - E(d)), [&] { return "(a/256 + b) * c - d " + what(); });
        agree.check(FORMULA(E(a) - floor(E(a))), [&] { return "a - floor(a) " + what(); });
        agree.check(FORMULA(E(a) * 3600 + E(b) * 60 + E(c)), [&] { return "a*3600 + b*60 + c " + what(); });
        agree.check(FORMULA((E(d) - E(a)) / E(b) / 24), [&] { return "(d - a) / b / 24 " + what(); });
    }
}

// Results that fall exactly halfway between two neighbours of the store's
// precision, and just beside such points, in the normal and subnormal ranges
// and at the top of the range (where the tie rounds up into "Overflow").
template <typename T>
void check_ties(Operands& r, Agreement& agree, std::size_t rounds) {
    constexpr T kTop = std::numeric_limits<T>::max();
    for (std::size_t n = 0; n < rounds; ++n) {
        T v;
        switch (r.below(4)) {
            case 0: v = kTop; break;
            case 1: v = std::numeric_limits<T>::denorm_min() * static_cast<T>(r.below(1 << 20)); break;
            default: v = static_cast<T>(sizeof(T) == 4 ? r.any_float() : r.any_double());
        }
        v = static_cast<T>(r.sign()) * std::fabs(v);
        const T step = std::fabs(v) == kTop ? kTop - std::nextafter(kTop, T(0))
                                            : std::nextafter(std::fabs(v), kTop) - std::fabs(v);
        const double offset = std::ldexp(1.0, -r.below(12) - 52);  // relative to the step, beside the tie
        const int side = r.below(3) - 1;
        const auto what = [&] { return "tie at " + hex(v) + " side " + std::to_string(side); };
        agree.check(
            [&](auto t) {
                using E = typename decltype(t)::type;
                const E half = E(step) * 0.5;
                const E sign = v < 0 ? E(-1) : E(1);
                return E(v) + sign * (half + E(side) * half * E(offset));
            },
            what);
    }
}

TEST(ExtendedDifferential, HalfwayStoresAgree) {
    Operands r;
    Agreement agree;
    check_ties<float>(r, agree, scaled_rounds(100000));
    check_ties<double>(r, agree, scaled_rounds(100000));
}

// Halfway cases of the 64-bit rounding inside a formula: a whole number with
// all 64 bits used, plus or minus a half, a quarter, three quarters, or a
// half and a little (a 64-bit part whose last bit lies beyond the sum).
TEST(ExtendedDifferential, HalfwayOperationsAgree) {
    Operands r;
    Agreement agree;
    const std::size_t rounds = scaled_rounds(100000);
    for (std::size_t n = 0; n < rounds; ++n) {
        const double high = std::ldexp(static_cast<double>((r.bits() >> 11) | (std::uint64_t{1} << 52)), 11);
        const double low = static_cast<double>(r.below(1 << 11));
        const std::size_t pick = static_cast<std::size_t>(r.below(7));
        const double part = std::array{0.5, 0.25, 0.75, 1.5, 0.5, 0.5, 0.5}[pick];
        const double little = std::array{0.0, 0.0, 0.0, 0.0, 0x1p-40, 0x1p-64, -0x1p-65}[pick];
        const double scale = std::ldexp(r.sign(), r.below(400) - 200 - 63);
        const auto what = [&] {
            return hex(high) + " + " + hex(low) + " +- " + hex(part) + " + " + hex(little) + " scale " + hex(scale);
        };
        agree.check(FORMULA(((E(high) + E(low)) + (E(part) + E(little))) * E(scale)), what);
        agree.check(FORMULA(((E(high) + E(low)) - (E(part) + E(little))) * E(scale)), what);
        agree.check(FORMULA((E(high) + E(low)) * 3 * E(scale)), what);
        agree.check(FORMULA((E(high) + E(low)) / 3 / E(scale)), what);
    }
}

// Zeros, faults and the edges of the ranges, one by one.
TEST(ExtendedDifferential, EdgeCasesAgree) {
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             0.5,
                             -0.5,
                             1e-300,
                             -1e-300,
                             DBL_MIN,
                             -DBL_MIN,
                             DBL_TRUE_MIN,
                             -DBL_TRUE_MIN,
                             DBL_MAX,
                             -DBL_MAX,
                             FLT_MAX,
                             -FLT_MAX,
                             FLT_MIN,
                             FLT_TRUE_MIN,
                             -FLT_TRUE_MIN,
                             0x1p-150,
                             -0x1p-150,
                             0x1.8p-150,
                             4503599627370496.5,
                             -2.5,
                             3.0};
    Agreement agree;
    for (double a : values) {
        for (double b : values) {
            const auto what = [&] { return hex(a) + " " + hex(b); };
            agree.check(FORMULA(E(a) + E(b)), [&] { return "+ " + what(); });
            agree.check(FORMULA(E(a) - E(b)), [&] { return "- " + what(); });
            agree.check(FORMULA(E(a) * E(b)), [&] { return "* " + what(); });
            agree.check(FORMULA(E(a) / E(b)), [&] { return "/ " + what(); });
            agree.check(FORMULA(E(a) * E(b) * E(b)), [&] { return "a*b*b " + what(); });
        }
        agree.check(FORMULA(floor(E(a))), [&] { return "floor " + hex(a); });
        agree.check(FORMULA(floor(-E(a))), [&] { return "floor -" + hex(a); });
        agree.check(FORMULA(-E(a) - E(a)), [&] { return "-a-a " + hex(a); });
    }
}

TEST(ExtendedDifferential, EventPredictionsAgree) {
    EXPECT_EQ(orbworks::testing::predict<SoftExtended>(0, 3000)[1], 1229.910888671875f);
    Operands r;
    std::size_t differences = 0;
    const std::size_t rounds = scaled_rounds(100000);
    for (std::size_t n = 0; n < rounds; ++n) {
        const float ma = r.below(4) ? static_cast<float>(r.below(25600)) / 100 : r.any_float();
        const float orbit = r.below(4) ? static_cast<float>(r.below(100000)) : r.any_float();
        std::array<float, 11> native{}, soft{};
        std::string_view native_fault, soft_fault;
        try {
            native = orbworks::testing::predict<NativeExtended>(ma, orbit);
        } catch (const ArithmeticFault& f) {
            native_fault = f.message;
        }
        try {
            soft = orbworks::testing::predict<SoftExtended>(ma, orbit);
        } catch (const ArithmeticFault& f) {
            soft_fault = f.message;
        }
        const bool same =
            native_fault == soft_fault && std::memcmp(native.data(), soft.data(), sizeof(float) * native.size()) == 0;
        if (!same && ++differences <= 5) ADD_FAILURE() << "MA " << hex(ma) << " orbit " << hex(orbit);
    }
    EXPECT_EQ(differences, 0u);
}

}  // namespace
}  // namespace orbworks

#else

TEST(ExtendedDifferential, NeedsTheX86ExtendedType) { GTEST_SKIP() << "no x86 extended type to compare with"; }

#endif

// The build option reaches the program: its formulas use the portable type.
TEST(ExtendedSelection, PortableBuildUsesThePortableType) {
#if defined(ORBWORKS_PORTABLE_EXTENDED) || !defined(ORBWORKS_HAVE_NATIVE_EXTENDED)
    EXPECT_TRUE((std::is_same_v<orbworks::Ext, orbworks::SoftExtended>));
#else
    EXPECT_TRUE((std::is_same_v<orbworks::Ext, orbworks::NativeExtended>));
#endif
}
