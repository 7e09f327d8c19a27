/*
 * Checks that exact_decimal writes a double's stored value digit for digit in plain notation,
 * without exponent or rounding. Fixed rows pin known expansions, powers of two test the longest
 * fractions, and random bit patterns are read back with strtod to show that no digit was lost.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <random>
#include <cmath>
#include <cstdlib>

#include "tool/exact_decimal.hpp"

namespace orbworks {
namespace {

TEST(ExactDecimal, WritesEveryDigitOfTheStoredValue) {
    struct Case {
        double value;
        const char* text;
    } const cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {3000, "3000"},
        {-2, "-2"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {29.999542236328125, "29.999542236328125"},
        {0.1f, "0.100000001490116119384765625"},
        {1.0f / 3, "0.3333333432674407958984375"},
        {36.3f, "36.299999237060546875"},
        {0.4768731892108917236328125f, "0.4768731892108917236328125"},
        {8.583069e-05f, "0.0000858306884765625"},
        {0.1, "0.1000000000000000055511151231257827021181583404541015625"},
        {1e23, "99999999999999991611392"},
        {FLT_MAX, "340282346638528859811704183484516925440"},
        {std::ldexp(1.0, 64), "18446744073709551616"},
    };
    for (const Case& c : cases) EXPECT_EQ(exact_decimal(c.value), c.text) << c.text;
}

TEST(ExactDecimal, TheSmallestValuesHaveTheirWholeExpansion) {
    // 2^-1074 has 1074 decimals, the last a 5; 2^-149 (the smallest single) 149.
    for (int k : {1074, 149}) {
        const std::string text = exact_decimal(std::ldexp(1.0, -k));
        ASSERT_EQ(text.substr(0, 2), "0.");
        EXPECT_EQ(text.size() - 2, static_cast<std::size_t>(k));
        EXPECT_EQ(text.back(), '5');
    }
    // 44 zeros after the point, then the first 14 significant digits: 2 + 44 + 14 = 60 characters.
    EXPECT_EQ(exact_decimal(std::ldexp(1.0, -149)).substr(0, 60),
              "0.0000000000000000000000000000000000000000000014012984643248");
}

TEST(ExactDecimal, ReadsBackAsTheSameValue) {
    // Random bit patterns: every finite double and single, of any size.
    std::mt19937_64 random(13);
    for (int i = 0; i < 2000; ++i) {
        const auto d = std::bit_cast<double>(random());
        // A second draw, of which the cast keeps the low 32 bits.
        const auto f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        for (double v : {d, static_cast<double>(f)}) {
            // Patterns with every exponent bit set are infinities or NaNs, which have no decimal
            // expansion.
            if (!std::isfinite(v)) continue;
            const std::string text = exact_decimal(v);
            // -0 compares equal to 0, so a lost sign on zero shows only in the table above.
            EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
            // A binary fraction's expansion ends in 5.
            if (text.find('.') != std::string::npos) {
                EXPECT_EQ(text.back(), '5') << text;
            }
        }
    }
    // About 1.8E308: 309 digits, with no point or sign.
    EXPECT_EQ(exact_decimal(DBL_MAX).size(), 309u);
}

}  // namespace
}  // namespace orbworks
