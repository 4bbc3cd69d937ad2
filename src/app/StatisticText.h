#pragma once
// A statistic of the options window as its label shows it: the words, padded
// with spaces for the designed font, and the number after them. The window
// shows the words and the number apart, so that the numbers stand in one
// column whatever the font.
#include <optional>
#include <string>

namespace zandor {

struct StatisticText {
    std::string words;  // the label's own words, without the padding
    std::string number; // the number after them (digits, a minus sign before them)

    // Nothing when the text does not end in a number after its words.
    static std::optional<StatisticText> split(const std::string& text);
};

} // namespace zandor
