#include "Money.h"

namespace zandor {

namespace {
std::string& separator()
{
    static std::string s = ".";
    return s;
}
} // namespace

void Money::setDecimalSeparator(std::string s) { separator() = std::move(s); }

std::string Money::dollars(std::int64_t coins)
{
    const bool negative = coins < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(coins) : static_cast<std::uint64_t>(coins);
    std::string text = "$ ";
    if (negative)
        text += "-";
    text += std::to_string(magnitude / 100);
    const unsigned cents = static_cast<unsigned>(magnitude % 100);
    if (cents != 0) {
        text += separator();
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0)
            text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

} // namespace zandor
