/*
 * Checks how typed entries become numbers or text, and which of them are refused. A table drives
 * the number rules: each row names an entry, a precision and either the value or the message to
 * expect, and a refusal may come without a message. Separate tests cover what the table cannot
 * show, namely NUL characters, the sign of zero and very long entries. A large pseudo-random run
 * then compares results with std::strtod, first as doubles and then narrowed to single. Text
 * entries have a smaller table of their own at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "numbers/entry_reading.hpp"

namespace orbworks {
namespace {

// The entry is a C string, so a row cannot hold a NUL. Of value and message, the one that does not
// apply to the row is not compared.
struct NumberCase {
    const char* typed;
    Precision precision;
    bool accepted;
    double value;         // when accepted
    const char* message;  // when refused: null, "Overflow" or "Type mismatch"
};

class NumberEntry : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberEntry, ReadsOrRefuses) {
    const NumberCase& c = GetParam();
    NumberReading r = read_number_entry(c.typed, c.precision);
    // ASSERT_EQ leaves the test here on a mismatch, so a value is not compared when the reading
    // was refused, nor a message when it was accepted.
    ASSERT_EQ(r.accepted, c.accepted) << '"' << c.typed << '"';
    if (c.accepted) {
        EXPECT_EQ(r.value, c.value) << '"' << c.typed << '"';
    } else {
        // A null message is turned into an empty string on both sides, so the two count as equal
        // here.
        EXPECT_STREQ(r.message ? r.message : "", c.message ? c.message : "") << '"' << c.typed << '"';
    }
}

constexpr const char* kOverflowMsg = "Overflow";
constexpr const char* kMismatch = "Type mismatch";

// Some rows sit right at a limit. In 1234567890123456789 the 19th digit only holds its place, so
// the value ends in 780. &HFFFF is 65535 - 65536 = -1, but &H10000 no longer fits 16 bits and
// stays 65536. 16777217 is 2^24 + 1, halfway between two singles, and goes to the even one,
// 16777216. 3.4028235E38 still rounds to the largest single, while 1E39 overflows; 1E-50 is too
// small and becomes 0 without a refusal. A mark that does not suit the number is a type mismatch,
// but a second mark, as in 5%%, is merely a stray character.
INSTANTIATE_TEST_SUITE_P(
    Rules, NumberEntry,
    ::testing::Values(
        // Blanks and tabs anywhere are ignored; no digit reads as 0.
        NumberCase{"", Single, true, 0, nullptr}, NumberCase{"1 2", Single, true, 12, nullptr},
        NumberCase{"- 5", Single, true, -5, nullptr}, NumberCase{" 1.5  ", Single, true, 1.5, nullptr},
        NumberCase{"\t3\t", Single, true, 3, nullptr}, NumberCase{"-", Single, true, 0, nullptr},
        NumberCase{".", Single, true, 0, nullptr}, NumberCase{"+", Double, true, 0, nullptr},
        // Exponents with E or D, either case; a letter without digits is exponent 0.
        NumberCase{"1E3", Single, true, 1000, nullptr}, NumberCase{"1d3", Double, true, 1000, nullptr},
        NumberCase{"5E", Single, true, 5, nullptr}, NumberCase{"2.5e-1", Single, true, 0.25, nullptr},
        NumberCase{"-.5", Single, true, -0.5, nullptr},
        // Nearest double, then nearest single.
        NumberCase{"0.1", Single, true, static_cast<double>(0.1f), nullptr},
        NumberCase{"0.1", Double, true, 0.1, nullptr}, NumberCase{"36.3", Single, true, 36.299999237060546875, nullptr},
        NumberCase{"199.75495374", Double, true, 199.75495374, nullptr},
        // 18 significant digits; further digits count only for their place.
        NumberCase{"1234567890123456789", Double, true, 1234567890123456780.0, nullptr},
        NumberCase{"0.1000000000000000055511151231257827", Double, true, 0.1, nullptr},
        NumberCase{"9007199254740993", Double, true, 9007199254740992.0, nullptr},
        NumberCase{"900719925474099300001", Double, true, 900719925474099300000.0, nullptr},
        // Overflow.
        NumberCase{"1E39", Single, false, 0, kOverflowMsg}, NumberCase{"1E39", Double, true, 1e39, nullptr},
        NumberCase{"3.4028235E38", Single, true, 3.4028234663852886e38, nullptr},
        NumberCase{"1E309", Double, false, 0, kOverflowMsg}, NumberCase{"-1E400", Double, false, 0, kOverflowMsg},
        NumberCase{"1E-50", Single, true, 0, nullptr},
        // Type marks.
        NumberCase{"5%", Single, true, 5, nullptr}, NumberCase{"5!", Single, true, 5, nullptr},
        NumberCase{"5#", Single, true, 5, nullptr}, NumberCase{"2.5#", Single, true, 2.5, nullptr},
        NumberCase{"2.5%", Single, false, 0, kMismatch}, NumberCase{"1E3%", Single, false, 0, kMismatch},
        NumberCase{"32767%", Single, true, 32767, nullptr}, NumberCase{"-32768%", Single, true, -32768, nullptr},
        NumberCase{"32768%", Single, false, 0, kMismatch}, NumberCase{"32768&", Single, true, 32768, nullptr},
        NumberCase{"2147483648&", Double, false, 0, kMismatch}, NumberCase{"5%%", Single, false, 0, nullptr},
        // &H, &O and & give whole numbers; 16 bits are signed.
        NumberCase{"&HFF", Single, true, 255, nullptr}, NumberCase{"&hffff", Single, true, -1, nullptr},
        NumberCase{"&H10000", Double, true, 65536, nullptr}, NumberCase{"&HFFFFFFFF", Double, true, -1, nullptr},
        NumberCase{"&O17", Single, true, 15, nullptr}, NumberCase{"&17", Single, true, 15, nullptr},
        NumberCase{"  &H1F  ", Single, true, 31, nullptr}, NumberCase{"&H 1F", Single, false, 0, nullptr},
        NumberCase{"&18", Single, false, 0, nullptr}, NumberCase{"&H1FFFFFFFF", Double, false, 0, kOverflowMsg},
        // Anything else after the number refuses it.
        NumberCase{"1,2", Single, false, 0, nullptr}, NumberCase{"12x", Single, false, 0, nullptr},
        NumberCase{"1.2.3", Single, false, 0, nullptr}, NumberCase{"+-5", Single, false, 0, nullptr},
        NumberCase{"5-", Single, false, 0, nullptr}, NumberCase{"abc", Single, false, 0, nullptr},
        // Plain whole numbers up to 15 digits are exact; from 16 they round.
        NumberCase{"000000000000000", Double, true, 0, nullptr},
        NumberCase{"999999999999999", Double, true, 999999999999999.0, nullptr},
        NumberCase{"999999999999999", Single, true, 999999986991104.0, nullptr},
        NumberCase{"9007199254740993", Double, true, 9007199254740992.0, nullptr},
        NumberCase{"0000000000000001", Double, true, 1, nullptr},
        NumberCase{"16777217", Single, true, 16777216, nullptr},
        // Blanks inside the exponent and between the sign and the digits.
        NumberCase{"1 2 . 5 E 1", Single, true, 125, nullptr}, NumberCase{"1E+ 3", Double, true, 1000, nullptr},
        NumberCase{"\t-\t.5", Single, true, -0.5, nullptr}, NumberCase{"1 &", Single, true, 1, nullptr}));

// A NUL typed in an entry is a character like any other, not its end.
TEST(NumberEntryCharacters, ATypedNulRefusesTheEntry) {
    // The lengths are given because a literal alone would end at its NUL: "1\0" would arrive as
    // "1" and be accepted. The last case puts a valid type mark after the NUL, which must not
    // rescue the entry.
    for (std::string typed : {std::string("1\0", 2), std::string("\0", 1), std::string("1 \0 ", 4),
                              std::string("1E\0", 3), std::string("12\0%", 4)}) {
        const NumberReading r = read_number_entry(typed, Double);
        EXPECT_FALSE(r.accepted) << typed.size();
        EXPECT_EQ(r.message, nullptr);
    }
}

TEST(NumberEntrySign, NegativeZeroKeepsItsSignOnlyWithADigit) {
    // signbit is needed because -0.0 == 0.0 holds, so an EXPECT_EQ on the value could not tell the
    // two entries apart.
    EXPECT_TRUE(std::signbit(read_number_entry("-0", Single).value));
    EXPECT_FALSE(std::signbit(read_number_entry("-", Single).value));
}

TEST(NumberEntryValue, EveryEntryIsTheCorrectlyRoundedDouble) {
    // Short entries are read by one multiplication or division; they must
    // give what the C library's correctly rounded conversion gives, at the
    // edges of that path (15 and 16 digits, powers of ten 22 and 23) too.
    std::mt19937_64 random(15);
    // A whole number of 15 digits and the power 10^22 are both exact as doubles, so one
    // multiplication rounds once and is correct. 10^23 is not exact, and 16 digits may not be, so
    // such entries need another way. The list also has the smallest and the largest double. The
    // fixed seed above makes a failure repeatable.
    std::vector<std::string> entries = {"999999999999999E22",
                                        "999999999999999E-22",
                                        "9999999999999999E22",
                                        "1E23",
                                        "1E-23",
                                        "123456789012345E-37",
                                        "4.9E-324",
                                        "1.7976931348623157E308",
                                        "0.1",
                                        ".3",
                                        "2.5E-5",
                                        "8.589973E9",
                                        "0.000000000000000000001"};
    for (int n = 0; n < 100000; ++n) {
        // At most 17 digits, which stays within the 18 that count; longer entries could rightly
        // differ from strtod.
        const int length = 1 + static_cast<int>(random() % 17);
        std::string digits;
        for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + random() % 10);
        // The point may fall at either end, so forms like .123 and 123. occur as well.
        const int point = static_cast<int>(random() % static_cast<unsigned>(length + 1));
        std::string entry =
            digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
        // About half of the entries get an exponent, from -30 to 30.
        if (random() % 2) entry += "E" + std::to_string(static_cast<int>(random() % 61) - 30);
        entries.push_back(entry);
        entries.push_back(digits);  // a plain whole number, up to 17 digits
    }
    for (const std::string& entry : entries) {
        const double want = std::strtod(entry.c_str(), nullptr);
        const NumberReading got = read_number_entry(entry, Double);
        // ASSERT stops at the first bad entry; with over 200,000 entries, one fault could
        // otherwise flood the output.
        ASSERT_TRUE(got.accepted) << entry;
        ASSERT_EQ(got.value, want) << entry;
        // Narrowing the double keeps the rule of nearest double, then nearest single. std::strtof
        // would round once and could differ in the last bit.
        const float single = static_cast<float>(want);
        // 17 digits with E30 go far beyond the range of a single; such entries have no finite
        // value to compare.
        if (std::isfinite(single)) {
            ASSERT_EQ(read_number_entry(entry, Single).value, static_cast<double>(single)) << entry;
        }
    }
}

TEST(NumberEntryLength, LongEntriesAreReadWithoutFault) {
    EXPECT_TRUE(read_number_entry(std::string(255, '9'), Double).accepted);  // 1E+255
    // 320 nines are about 1E320, above the largest double of about 1.8E308; the 255 nines before
    // them are below it.
    EXPECT_STREQ(read_number_entry(std::string(320, '9'), Double).message, kOverflowMsg);
    std::string zeros = "0." + std::string(250, '0') + "1";
    EXPECT_TRUE(read_number_entry(zeros, Double).accepted);
    // This exponent does not fit a 64-bit integer. It must still count as huge, not wrap round to
    // a small one; with a minus sign it gives 0.
    EXPECT_STREQ(read_number_entry("1E99999999999999999999", Double).message, kOverflowMsg);
    EXPECT_EQ(read_number_entry("1E-99999999999999999999", Double).value, 0);
}

struct TextCase {
    const char* typed;
    bool accepted;
    const char* text;
};

TEST(TextEntry, ReadsOrRefuses) {
    // Blanks and tabs around an entry go, but those inside stay. Quotes are removed and protect a
    // comma, which refuses the entry outside them. A missing closing quote is accepted, yet after
    // a closing one only blanks may follow, so "a" x is refused.
    const TextCase cases[] = {
        {" a ", true, "a"},         {"\"Q\"", true, "Q"},     {"a,b", false, ""},     {"", true, ""},
        {"  A  b  ", true, "A  b"}, {"\"a,b\"", true, "a,b"}, {"\"a\" x", false, ""}, {"\"open", true, "open"},
        {"\"a\"  ", true, "a"},     {"\t q", true, "q"},
    };
    for (const TextCase& c : cases) {
        TextReading r = read_text_entry(c.typed);
        EXPECT_EQ(r.accepted, c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(r.text, c.text) << c.typed;
        }
    }
}

}  // namespace
}  // namespace orbworks
