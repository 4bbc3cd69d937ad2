/*
 * Formats coin counts as text, either as coins or as dollars at 100 coins per dollar, using
 * separators kept in function-local statics that the setters replace.
 */
#include "Money.h"

namespace zandor {

namespace {
std::string& separator()
{
    static std::string s = ".";
    return s;
}

std::string& groupSeparator()
{
    // Empty by default, so grouped() returns the plain digits.
    static std::string s;
    return s;
}

// The digits of a magnitude, grouped in threes from the right.
std::string grouped(std::uint64_t magnitude)
{
    std::string digits = std::to_string(magnitude);
    const std::string& sign = groupSeparator();
    if (sign.empty())
        return digits;
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it: 1234567
        // with "," gives 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += sign;
        out += digits[i];
    }
    return out;
}

std::uint64_t magnitudeOf(std::int64_t n)
{
    // Negating in unsigned arithmetic keeps the lowest int64 value from overflowing.
    return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}
} // namespace

void Money::setDecimalSeparator(std::string s) { separator() = std::move(s); }
void Money::setGroupSeparator(std::string s) { groupSeparator() = std::move(s); }

std::string Money::coins(std::int64_t coins) { return (coins < 0 ? "-" : "") + grouped(magnitudeOf(coins)); }

std::string Money::dollars(std::int64_t coins)
{
    const bool negative = coins < 0;
    const std::uint64_t magnitude = magnitudeOf(coins);
    std::string text = "$ ";
    if (negative)
        text += "-";
    text += grouped(magnitude / 100);
    const unsigned cents = static_cast<unsigned>(magnitude % 100);
    // Zero cents print nothing and a trailing zero is dropped: 1205 gives "$ 12.05", 1250 gives "$
    // 12.5" and 1200 gives "$ 12".
    if (cents != 0) {
        text += separator();
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0)
            text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

} // namespace zandor
