#include "StatisticText.h"

namespace zandor {

std::optional<StatisticText> StatisticText::split(const std::string& text)
{
    std::size_t start = text.size();
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
        --start;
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
