// The environment variables: each value either means what it says or is
// refused with a message naming the variable and the value.
#include "settings/settings.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace orbworks {
namespace {

// The lambda stands in for the environment: a name absent from the map gives nullptr, a present
// one its text, so unset and set to empty stay two different inputs. The pointer leads into env
// and is good only while that map lives.
std::variant<Settings, std::string> read_with(const std::map<std::string, std::string>& env) {
    return read_settings([&](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
}

TEST(Settings, TimeoutIsAWholeNumberOfMillisecondsInRange) {
    // Leading zeros do not mean octal: "0300" is 300. 3600000 is the last value accepted, and an
    // empty value gives the same 5000 as an unset variable.
    const std::pair<const char*, long> taken[] = {
        {"1", 1}, {"300", 300}, {"0300", 300}, {"3600000", 3600000}, {"", 5000}};
    for (const auto& [value, ms] : taken) {
        auto read = read_with({{"ORBWORKS_PRINTER_TIMEOUT_MS", value}});
        // ASSERT leaves the test here, since std::get throws when the variant holds the refusal
        // text instead.
        ASSERT_TRUE(std::holds_alternative<Settings>(read)) << value;
        EXPECT_EQ(std::get<Settings>(read).printer_timeout.count(), ms) << value;
    }
    EXPECT_EQ(std::get<Settings>(read_with({})).printer_timeout.count(), 5000);
}

TEST(Settings, TimeoutThatIsNotOneIsRefusedByNameAndValue) {
    // 0 and 3600001 each miss the range by one. The twenty-digit value is above the signed 64-bit
    // range, so it must be refused and not wrapped or clamped.
    const char* refused[] = {
        "abc", "-5", "0", "300ms", " 300", "300 ", "+300", "3.5", "3600001", "12345678901234567890", "0x10", "3e3"};
    for (const char* value : refused) {
        auto read = read_with({{"ORBWORKS_PRINTER_TIMEOUT_MS", value}});
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << value;
        EXPECT_EQ(std::get<std::string>(read), std::string("orbworks: ORBWORKS_PRINTER_TIMEOUT_MS='") + value +
                                                   "': not a whole number of milliseconds from 1 to 3600000");
    }
}

TEST(Settings, RefusalShowsControlCharactersAsEscapes) {
    // The value holds a raw ESC and BEL. The message must show each as four printable characters,
    // and the quotes in the searched text pin the value from end to end.
    auto read = read_with({{"ORBWORKS_PRINTER_TIMEOUT_MS", "1\x1b]0;x\x07"}});
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_NE(std::get<std::string>(read).find("'1\\x1b]0;x\\x07'"), std::string::npos);
}

TEST(Settings, PrinterPlaceIsTakenAsWrittenAndEmptyMeansTheDefault) {
    EXPECT_EQ(std::get<Settings>(read_with({})).printer_place, "LPT1.PRN");
    EXPECT_EQ(std::get<Settings>(read_with({{"ORBWORKS_PRINTER", ""}})).printer_place, "LPT1.PRN");
    // The leading bar and the blanks inside must come through untouched.
    EXPECT_EQ(std::get<Settings>(read_with({{"ORBWORKS_PRINTER", "|lp -o raw"}})).printer_place, "|lp -o raw");
}

}  // namespace
}  // namespace orbworks
