// Number text over any single and double bit pattern, against a slow exact
// reference: the value's exact decimal expansion worked out digit by digit
// in base ten (m x 2^k by doubling, m x 2^-k as m x 5^k / 10^k), rounded
// half up at 16 digits, then the 7-digit rule for singles, then the forms.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "numbers/number_text.hpp"
#include "fuzz_check.hpp"

using namespace orbworks;

namespace {

// A whole number as decimal digits, least significant first.
using Decimal = std::vector<int>;

Decimal decimal_of(std::uint64_t v) {
    Decimal d;
    do {
        d.push_back(static_cast<int>(v % 10));
        v /= 10;
    } while (v);
    return d;
}

void multiply(Decimal& d, std::int64_t m) {
    std::int64_t carry = 0;
    for (int& digit : d) {
        const std::int64_t t = digit * m + carry;
        digit = static_cast<int>(t % 10);
        carry = t / 10;
    }
    while (carry) {
        d.push_back(static_cast<int>(carry % 10));
        carry /= 10;
    }
}

// d x base^count, in steps of at most base^step.
void multiply_power(Decimal& d, std::int64_t base, int count, int step) {
    while (count > 0) {
        const int now = count < step ? count : step;
        std::int64_t m = 1;
        for (int i = 0; i < now; ++i) m *= base;
        multiply(d, m);
        count -= now;
    }
}

// Keeps n significant digits of `digits` (most significant first), rounded
// half up; a carry out of the first digit raises `point` by one.
std::string round_half_up(std::string digits, std::size_t n, int& point) {
    if (digits.size() <= n) return digits + std::string(n - digits.size(), '0');
    const bool up = digits[n] >= '5';
    digits.resize(n);
    if (up) {
        std::size_t i = n;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++point;
        } else {
            ++digits[i - 1];
        }
    }
    return digits;
}

// The exact decimal expansion of mantissa x 2^exp2 > 0: its digits, most
// significant first, and the number of them before the decimal point.
struct Expansion {
    std::string digits;
    int point;
};

Expansion expand(std::uint64_t mantissa, int exp2) {
    Decimal d = decimal_of(mantissa);
    int scale = 0;  // value = d x 10^scale
    if (exp2 > 0) {
        multiply_power(d, 2, exp2, 30);
    } else {
        multiply_power(d, 5, -exp2, 13);
        scale = exp2;
    }
    std::string all;
    for (auto it = d.rbegin(); it != d.rend(); ++it) all += static_cast<char>('0' + *it);
    all = all.substr(all.find_first_not_of('0'));
    const int point = static_cast<int>(all.size()) + scale;
    return {all, point};
}

std::string reference(bool negative, const Expansion& exact, bool single) {
    int point = exact.point;
    std::string digits = round_half_up(exact.digits, 16, point);
    const int keep = single ? 7 : 16;
    if (single) digits = round_half_up(digits, 7, point);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int n = static_cast<int>(digits.size());
    const int last = point - n;  // power of ten of the last digit

    std::string out = negative ? "-" : " ";
    if (point > keep || last < -keep) {
        out += digits[0];
        if (n > 1) out += "." + digits.substr(1);
        out += single ? 'E' : 'D';
        const int x = point - 1;
        out += x < 0 ? '-' : '+';
        std::string xs = std::to_string(x < 0 ? -x : x);
        if (xs.size() < 2) xs = "0" + xs;
        out += xs;
    } else if (point <= 0) {
        out += "." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point < n) {
        out += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    } else {
        out += digits + std::string(static_cast<std::size_t>(point - n), '0');
    }
    return out;
}

// Both number texts of a double: its own (16 digits) and by the 7-digit rule.
void reference_double(std::uint64_t bits, std::string& sixteen, std::string& seven) {
    const bool negative = bits >> 63;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased) mantissa |= std::uint64_t{1} << 52;
    if (mantissa == 0) {
        sixteen = seven = " 0";
        return;
    }
    const Expansion exact = expand(mantissa, (biased ? biased : 1) - 1075);
    sixteen = reference(negative, exact, false);
    seven = reference(negative, exact, true);
}

std::string reference_single(std::uint32_t bits) {
    const bool negative = bits >> 31;
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    std::uint64_t mantissa = bits & ((1u << 23) - 1);
    if (biased) mantissa |= 1u << 23;
    if (mantissa == 0) return " 0";
    return reference(negative, expand(mantissa, (biased ? biased : 1) - 150), true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 8) {
        std::uint64_t bits;
        std::memcpy(&bits, data, 8);
        double d;
        std::memcpy(&d, &bits, 8);
        if (std::isfinite(d)) {
            std::string want, want7;
            reference_double(bits, want, want7);
            const std::string got = format_number(d, Double);
            if (got != want) std::fprintf(stderr, "double %a: got [%s], want [%s]\n", d, got.c_str(), want.c_str());
            FUZZ_CHECK(got == want);
            // A double shown by the 7-digit rule (a single's number text of any value).
            const std::string got7 = format_number(d, Single);
            if (got7 != want7)
                std::fprintf(stderr, "double %a as single: got [%s], want [%s]\n", d, got7.c_str(), want7.c_str());
            FUZZ_CHECK(got7 == want7);
        }
    }
    if (size >= 4) {
        std::uint32_t bits;
        std::memcpy(&bits, data + (size >= 12 ? 8 : 0), 4);
        float f;
        std::memcpy(&f, &bits, 4);
        if (std::isfinite(f)) {
            const std::string got = format_number(f, Single);
            const std::string want = reference_single(bits);
            if (got != want)
                std::fprintf(stderr, "single %a: got [%s], want [%s]\n", static_cast<double>(f), got.c_str(),
                             want.c_str());
            FUZZ_CHECK(got == want);
        }
    }
    return 0;
}
