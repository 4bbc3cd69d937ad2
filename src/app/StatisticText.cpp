#include "StatisticText.h"

namespace zandor {

namespace {
// A character of a number as the player's language writes it: a digit, or a
// sign between groups of digits or before the decimals ("12.345", "1 234",
// "12'345"; a space of another width than the padding's is more than one byte).
bool inNumber(unsigned char ch)
{
    return (ch >= '0' && ch <= '9') || ch == '.' || ch == ',' || ch == '\'' || ch >= 0x80;
}
} // namespace

std::optional<StatisticText> StatisticText::split(const std::string& text)
{
    std::size_t start = text.size();
    while (start > 0 && inNumber(static_cast<unsigned char>(text[start - 1])))
        --start;
    // The number begins with a digit (a grouping sign before it belongs to the words).
    while (start < text.size() && !(text[start] >= '0' && text[start] <= '9'))
        ++start;
    if (start == text.size())
        return std::nullopt;
    if (start > 0 && text[start - 1] == '-')
        --start;
    std::size_t end = start; // the words end before the padding
    while (end > 0 && text[end - 1] == ' ')
        --end;
    if (end == 0 || end == start)
        return std::nullopt; // a number alone, or one that runs into its words
    return StatisticText{text.substr(0, end), text.substr(start)};
}

} // namespace zandor
