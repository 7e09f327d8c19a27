#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/number_text.hpp"

namespace orbworks {
namespace {

struct Case {
    double value;
    Precision precision;
    const char* text;
};

class NumberText : public ::testing::TestWithParam<Case> {};

TEST_P(NumberText, WritesSignPositionAndDigits) {
    const Case& c = GetParam();
    EXPECT_EQ(format_number(c.value, c.precision), c.text) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NumberText,
    ::testing::Values(
        Case{1.5f, Single, " 1.5"}, Case{0.25f, Single, " .25"}, Case{-0.5f, Single, "-.5"}, Case{-3.0f, Single, "-3"},
        Case{0.0f, Single, " 0"}, Case{-0.0f, Single, " 0"}, Case{100.0f, Single, " 100"},
        Case{1234567.0f, Single, " 1234567"}, Case{9999999.0f, Single, " 9999999"},
        Case{12345678.0f, Single, " 1.234568E+07"}, Case{10000000.0f, Single, " 1E+07"}, Case{0.1f, Single, " .1"},
        Case{1.0f / 3.0f, Single, " .3333333"}, Case{2.0f / 3.0f, Single, " .6666667"},
        Case{59.99999f, Single, " 59.99999"}, Case{0.0000001f, Single, " .0000001"},
        Case{0.00000001f, Single, " 1E-08"}, Case{0.0000123f, Single, " .0000123"},
        Case{0.00001234f, Single, " 1.234E-05"}, Case{0.12345678f, Single, " .1234568"},
        Case{0.012345678f, Single, " 1.234568E-02"}, Case{3.4e38f, Single, " 3.4E+38"},
        Case{1.0 / 3.0, Double, " .3333333333333333"}, Case{199.75495374, Double, " 199.75495374"},
        Case{12345678.0, Double, " 12345678"}, Case{1e16, Double, " 1D+16"}, Case{1e15, Double, " 1000000000000000"},
        Case{12345678901234567.0, Double, " 1.234567890123457D+16"}, Case{2.5e-20, Double, " 2.5D-20"},
        // Worked values of the tools.
        Case{29.999542236328125, Single, " 29.99954"}, Case{8.58306884765625e-05, Single, " 8.583069E-05"},
        Case{503.81307983398438, Double, " 503.8130798339844"}, Case{-8.332729e-05f, Single, "-8.332729E-05"},
        // Carries through all the digits.
        Case{9999999.5f, Single, " 1E+07"}, Case{0.99999994f, Single, " .9999999"},
        Case{99999.99609375f, Single, " 100000"}, Case{1e100, Double, " 1D+100"},
        Case{1.7976931348623157e308, Double, " 1.797693134862316D+308"},
        Case{std::numeric_limits<double>::denorm_min(), Double, " 4.940656458412465D-324"},
        Case{std::numeric_limits<float>::denorm_min(), Single, " 1.401298E-45"},
        // Carries at the 7th digit (9.9999995 is a little below it in
        // binary, .99999995 too, but its 16 digits end in 5) and at the 16th
        // (1e-16 is 9.9999999999999997909...e-17).
        Case{9.99999951, Single, " 10"}, Case{9.9999995, Single, " 9.999999"}, Case{0.99999995, Single, " 1"},
        Case{1e-16, Double, " .0000000000000001"}, Case{-9999999.5, Single, "-1E+07"},
        // Negative zero has no sign, whole numbers at the edge of the plain form.
        Case{-0.0, Double, " 0"}, Case{9999999999999998.0, Double, " 9999999999999998"},
        Case{-9999999.0, Single, "-9999999"}, Case{4503599627370497.0, Double, " 4503599627370497"},
        Case{0.5, Double, " .5"}, Case{1.0, Single, " 1"}));

// Half up at the 16th digit from the exact binary value: 0.5 exactly at the
// 17th digit rounds up, where printf's half-even would not.
TEST(NumberTextRounding, ExactTieAtSixteenthDigitRoundsUp) {
    // 2^51 + 0.5 and 2^51 + 1.5 are exact, with a 5 as their 17th digit.
    EXPECT_EQ(format_number(2251799813685248.5, Double), " 2251799813685249");
    EXPECT_EQ(format_number(2251799813685249.5, Double), " 2251799813685250");
    // The 16-digit rounding comes first, then the 7-digit rule: ...4999999999
    // becomes ...5000000 at 16 digits and then rounds the 7th digit up.
    EXPECT_EQ(format_number(0.12345674999999999, Single), " .1234568");
}

// Against an independent reference: glibc's exact expansion with 800 digits,
// rounded half up by hand.
std::string reference(double v, Precision p) {
    if (v == 0) return " 0";
    char buf[900];
    std::snprintf(buf, sizeof buf, "%.799e", std::fabs(v));
    std::string mant;
    const char* e = std::strchr(buf, 'e');
    for (const char* q = buf; q < e; ++q) {
        if (*q != '.') mant += *q;
    }
    int exp10 = std::atoi(e + 1);
    auto round_at = [&](std::string digits, std::size_t n) {
        bool up = digits[n] >= '5';
        digits.resize(n);
        if (up) {
            int i = static_cast<int>(n) - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
            if (i < 0) {
                digits.insert(0, "1");
                digits.pop_back();
                ++exp10;
            } else {
                ++digits[static_cast<std::size_t>(i)];
            }
        }
        return digits;
    };
    std::string d = round_at(mant, 16);
    std::size_t keep = p == Single ? 7 : 16;
    if (keep < 16) d = round_at(d + "0", keep);
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    int n = static_cast<int>(d.size());
    int pp = exp10 + 1;
    int last = pp - n;
    std::string out = v < 0 ? "-" : " ";
    int N = static_cast<int>(keep);
    if (pp > N || last < -N) {
        out += d.substr(0, 1);
        if (n > 1) out += "." + d.substr(1);
        out += p == Single ? "E" : "D";
        int x = pp - 1;
        out += x < 0 ? "-" : "+";
        std::string xs = std::to_string(std::abs(x));
        if (xs.size() < 2) xs = "0" + xs;
        out += xs;
    } else if (pp <= 0) {
        out += "." + std::string(static_cast<std::size_t>(-pp), '0') + d;
    } else if (pp < n) {
        out += d.substr(0, static_cast<std::size_t>(pp)) + "." + d.substr(static_cast<std::size_t>(pp));
    } else {
        out += d + std::string(static_cast<std::size_t>(pp - n), '0');
    }
    return out;
}

TEST(NumberTextRandom, AgreesWithReferenceOverBitPatterns) {
    std::mt19937_64 rng(13);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) {
            ASSERT_EQ(format_number(d, Double), reference(d, Double)) << d;
        }
        std::uint32_t fbits = static_cast<std::uint32_t>(bits);
        float f;
        std::memcpy(&f, &fbits, sizeof f);
        if (std::isfinite(f)) {
            ASSERT_EQ(format_number(f, Single), reference(f, Single)) << f;
        }
    }
}

// The magnitudes the tools meet, from 10^-9 to 10^18 and the edges of the
// 17-digit window, where the digits are worked out in 128 bits.
TEST(NumberTextRandom, AgreesWithReferenceOverToolMagnitudes) {
    std::mt19937_64 rng(15);
    std::uniform_int_distribution<int> exponent(-30, 60);
    for (int i = 0; i < 50000; ++i) {
        const double d = std::ldexp(static_cast<double>(rng() >> 11) / 9007199254740992.0 + 0.5, exponent(rng));
        ASSERT_EQ(format_number(d, Double), reference(d, Double)) << d;
        ASSERT_EQ(format_number(-d, Single), reference(-d, Single)) << d;
    }
    for (double d : {1e-6, 1e-7, 0.1, 1.0, 9.999999999999999e15, 1e16, 1e17, 9007199254740991.0, 9007199254740993.0,
                     1e22, 1e23, 4.9406564584124654e-324, 1.7976931348623157e308}) {
        for (double v : {std::nextafter(d, 0.0), d, std::nextafter(d, 2 * d + 1)}) {
            if (!std::isfinite(v)) continue;
            EXPECT_EQ(format_number(v, Double), reference(v, Double)) << v;
            EXPECT_EQ(format_number(v, Single), reference(v, Single)) << v;
        }
    }
}

// The edges of every binary exponent and every power of ten, and the
// largest and smallest subnormals: the power of ten of the first digit is
// estimated from the binary exponent, and the digits come from 128 bits or
// a big integer by magnitude, so these are where a slip would show.
TEST(NumberTextEdges, AgreesWithReferenceAtEveryPowerOfTwoAndTen) {
    std::vector<double> values = {std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::nextafter(std::numeric_limits<double>::min(), 0.0),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<float>::denorm_min(),
                                  std::numeric_limits<float>::min(),
                                  std::nextafter(std::numeric_limits<float>::min(), 0.0f),
                                  std::numeric_limits<float>::max()};
    for (int k = -1074; k <= 1023; ++k) {
        const double power = std::ldexp(1.0, k);
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0));  // all ones below it
        values.push_back(std::nextafter(power, 2 * power));
    }
    for (int k = -323; k <= 308; ++k) {
        const double power = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0));
        values.push_back(std::nextafter(power, 2 * power));
    }
    for (double v : values) {
        if (!std::isfinite(v) || v == 0) continue;
        ASSERT_EQ(format_number(v, Double), reference(v, Double)) << v;
        ASSERT_EQ(format_number(-v, Double), reference(-v, Double)) << v;
        const float single = static_cast<float>(v);
        if (std::isfinite(single) && single != 0) {
            ASSERT_EQ(format_number(single, Single), reference(single, Single)) << single;
        }
    }
}

// Whole numbers of every length, written straight from their bits when
// they have no more digits than the precision shows.
TEST(NumberTextEdges, AgreesWithReferenceOverWholeNumbers) {
    std::mt19937_64 rng(17);
    for (int bits = 1; bits <= 63; ++bits) {
        for (int i = 0; i < 200; ++i) {
            const std::uint64_t whole = (rng() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1));
            const double v = static_cast<double>(whole);
            ASSERT_EQ(format_number(v, Double), reference(v, Double)) << whole;
            const float single = static_cast<float>(whole);
            ASSERT_EQ(format_number(-single, Single), reference(-single, Single)) << whole;
        }
    }
    for (double v : {9999999.0, 10000000.0, 9999999999999999.0, 1e16, 99999999999999984.0}) {
        EXPECT_EQ(format_number(v, Double), reference(v, Double)) << v;
        EXPECT_EQ(format_number(v, Single), reference(v, Single)) << v;
    }
}

// The first 17 digits, cut, at the two ends of the window.
TEST(NumberTextLeadingDigits, CutsTheSeventeenthDigit) {
    EXPECT_EQ(leading_digits(1.0).digits, 10000000000000000u);
    EXPECT_EQ(leading_digits(1.0).exp10, 0);
    EXPECT_EQ(leading_digits(0.1).digits, 10000000000000000u);  // 0.1000000000000000055...
    EXPECT_EQ(leading_digits(0.1).exp10, -1);
    EXPECT_EQ(leading_digits(std::nextafter(1.0, 0.0)).digits, 99999999999999988u);
    EXPECT_EQ(leading_digits(std::nextafter(1.0, 0.0)).exp10, -1);
    EXPECT_EQ(leading_digits(std::numeric_limits<double>::max()).exp10, 308);
    EXPECT_EQ(leading_digits(std::numeric_limits<double>::denorm_min()).digits, 49406564584124654u);
    EXPECT_EQ(leading_digits(std::numeric_limits<double>::denorm_min()).exp10, -324);
}

}  // namespace
}  // namespace orbworks
