/*
 * Checks ParseWholeNumber against a table of texts, each with the 32-bit value it must give, or
 * nullopt when the text as a whole is not a number that fits.
 */
#include "data/NumberConversion.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    std::optional<int32_t> value;
};

// The sign counts for the range: -2147483648 fits while 2147483648 does not. Hexadecimal has the
// same upper limit, so $80000000 fails instead of wrapping round to a negative number.
const Case Cases[] = {
    {"25", 25},
    {"025", 25},  // leading zeros are decimal
    {"0", 0},
    {"   7", 7},
    {"+7", 7},
    {"-1", -1},
    {" -12", -12},
    {"$19", 25},
    {"x19", 25},
    {"X19", 25},
    {"0x19", 25},
    {"0X1f", 31},
    {"-$10", -16},
    {"$7FFFFFFF", 2147483647},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"70000", 70000},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"25 ", std::nullopt},  // a trailing blank fails
    {"25abc", std::nullopt},
    {"abc", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"+-5", std::nullopt},
    {"- 5", std::nullopt},
    {"1.5", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"$80000000", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"\t5", std::nullopt},
    {"$g", std::nullopt},
    {"1a", std::nullopt},  // hexadecimal digits only after a hexadecimal prefix
};

}  // namespace

TEST(NumberConversion, ReadsTheTableOfCases) {
    for (const Case& c : Cases) {
        // The quotes make leading and trailing blanks visible in a failure message.
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
    }
}
