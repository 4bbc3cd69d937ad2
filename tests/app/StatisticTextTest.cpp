// A statistic's label split into its words and its number, so that the options
// window can stand the numbers in one column.
#include "app/StatisticText.h"

#include <gtest/gtest.h>

using namespace zandor;

TEST(StatisticTextTest, TheWordsAndTheNumberComeApartAndOtherTextsStayWhole)
{
    struct Case {
        std::string text;
        std::optional<std::pair<std::string, std::string>> parts;
    };
    const Case cases[] = {
        {"Games Played            40", std::pair<std::string, std::string>{"Games Played", "40"}},
        {"Winning/Losing           -125", std::pair<std::string, std::string>{"Winning/Losing", "-125"}},
        {"Returned To Player     % 96", std::pair<std::string, std::string>{"Returned To Player     %", "96"}},
        {"Total Invested             2099999975", std::pair<std::string, std::string>{"Total Invested", "2099999975"}},
        {"Returned To Player     % ", std::nullopt}, // nothing wagered: no number
        {"Grand Jackpots Won     ", std::nullopt},
        {"40", std::nullopt},
        {"Player9", std::nullopt}, // a number that runs into its words is part of them
        {"", std::nullopt},
        // Numbers grouped in the player's language stay whole.
        {"Spiele            12.345", std::pair<std::string, std::string>{"Spiele", "12.345"}},
        {"Gain/Perte           -1\u202f234", std::pair<std::string, std::string>{"Gain/Perte", "-1\u202f234"}},
        {"Jackpots Grand     ", std::nullopt},
        {"Total misé\u00a0", std::nullopt}, // accented words with no number
    };
    for (const Case& c : cases) {
        const auto got = StatisticText::split(c.text);
        ASSERT_EQ(got.has_value(), c.parts.has_value()) << c.text;
        if (got) {
            EXPECT_EQ(got->words, c.parts->first) << c.text;
            EXPECT_EQ(got->number, c.parts->second) << c.text;
        }
    }
}
