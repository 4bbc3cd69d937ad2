/*
 * Tests how StoredNumber reads decimal text into integer variables of a given width, and how it
 * writes integers back as text. Each case gives the value expected when the text is read into a
 * 16-bit and a 32-bit variable. The read helper widens either result to int64, so both compare
 * against one column type. Separate tables pin the exact int64 limits and check that written text
 * reads back unchanged.
 */
#include "lifecycle/store/StoredNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace zandor {
namespace {

// One text and what it should read as at each width; nullopt marks it unreadable at that width, as
// "40000" is at 16 bits.
struct Case {
    const char* text;
    std::optional<std::int64_t> as16; // read into a 16-bit variable
    std::optional<std::int64_t> as32; // read into a 32-bit variable
};

// Empty, not a number, or outside the variable's width: unreadable.
const Case kCases[] = {
    {"0", 0, 0},
    {"-1", -1, -1},
    {"56765", std::nullopt, 56765},
    {"40000", std::nullopt, 40000},
    {"32767", 32767, 32767},
    {"32768", std::nullopt, 32768},
    {"-32768", -32768, -32768},
    {"-32769", std::nullopt, -32769},
    {"2147483647", std::nullopt, 2147483647},
    {"2147483648", std::nullopt, std::nullopt},
    {"-2147483648", std::nullopt, -2147483648LL},
    {"-2147483649", std::nullopt, std::nullopt},
    {"99999999999999999999999999", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"   ", std::nullopt, std::nullopt},
    {"abc", std::nullopt, std::nullopt},
    {"12abc", std::nullopt, std::nullopt},
    {"1 2", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"+", std::nullopt, std::nullopt},
    {".", std::nullopt, std::nullopt},
    {"--1", std::nullopt, std::nullopt},
    {"1e3", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
    {"1,5", std::nullopt, std::nullopt},
    {"true", std::nullopt, std::nullopt},
    {" 7 ", 7, 7},
    {"\t-7", -7, -7},
    {"+7", 7, 7},
    {"007", 7, 7},
    // Fractions: to the nearest, halves to even.
    {"2.5", 2, 2},
    {"3.5", 4, 4},
    {"2.51", 3, 3},
    {"-2.5", -2, -2},
    {"-3.5", -4, -4},
    {"1.4999", 1, 1},
    {"5.", 5, 5},
    {".5", 0, 0},
    {"32767.4", 32767, 32767},
    {"32767.5", std::nullopt, 32768},
};

// Wraps parseAs<Int> so its result, of whatever width, compares with the table's int64 optionals;
// an unreadable text stays nullopt.
template <class Int>
std::optional<std::int64_t> read(const char* text)
{
    const auto v = StoredNumber::parseAs<Int>(text);
    return v ? std::optional<std::int64_t>(*v) : std::nullopt;
}

TEST(StoredNumberTest, ReadsDecimalTextsWithinTheVariablesWidth)
{
    for (const Case& c : kCases) {
        // The text is printed in quotes so failures on cases like " 7 " or "" show their
        // whitespace.
        EXPECT_EQ(read<std::int16_t>(c.text), c.as16) << '"' << c.text << "\" as 16-bit";
        EXPECT_EQ(read<std::int32_t>(c.text), c.as32) << '"' << c.text << "\" as 32-bit";
    }
}

// The reading is exact up to the widest variable, and never wraps beyond it.
TEST(StoredNumberTest, Reads64BitNumbersExactlyAndLargerOnesAsUnreadable)
{
    // Fractions round at the limit before the range check: "...806.5" goes to the even ...806, but
    // "...807.5" would round to ...808, beyond INT64_MAX, so it is unreadable.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"99999999999999999999999999", std::nullopt},
        {"9223372036854775806.5", INT64_MAX - 1},
        {"9223372036854775807.5", std::nullopt},
        {"-9223372036854775807.5", INT64_MIN},
        {"1099511627776", std::int64_t(1) << 40},
        {"10995116277760", std::int64_t(10) << 40},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StoredNumber::parseAs<std::int64_t>(text), expected) << '"' << text << '"';
}

TEST(StoredNumberTest, WritesPlainDecimalAndReadsItBack)
{
    // Includes both 32-bit limits, so the round trip through int32 covers its edges.
    for (std::int64_t v : {0LL, -1LL, 56765LL, -32768LL, 2147483647LL, -2147483648LL}) {
        const std::string text = StoredNumber::text(v);
        // Allows only digits and a minus sign: no spaces, plus sign or grouping.
        EXPECT_EQ(text.find_first_not_of("-0123456789"), std::string::npos) << text;
        EXPECT_EQ(StoredNumber::parseAs<std::int32_t>(text), v) << text;
    }
    EXPECT_EQ(StoredNumber::text(-1), "-1");
}

} // namespace
} // namespace zandor
