/*
 * Checks that add and store leave the target unchanged and return false when the result would not
 * fit its type, and that Money prints a count of cents as dollars with no trailing zeros.
 */
#include "core/Checked.h"
#include "window/Money.h"

#include <gtest/gtest.h>

using namespace zandor;

TEST(CheckedTest, OverflowingStatementLeavesTargetUnchanged)
{
    std::int16_t small = 32000;
    EXPECT_FALSE(add(small, 800));
    EXPECT_EQ(small, 32000);
    // 32000 + 767 is 32767, exactly the int16_t maximum, so it fits, while 32000 + 800 does not.
    EXPECT_TRUE(add(small, 767));
    EXPECT_EQ(small, 32767);

    std::int32_t bank = 2147483600;
    EXPECT_FALSE(add(bank, 5000));
    EXPECT_EQ(bank, 2147483600);
    EXPECT_TRUE(add(bank, -2147483600));
    EXPECT_FALSE(store(small, 40000));
    EXPECT_EQ(small, 32767);
}

TEST(MoneyTest, DollarsInShortestDecimalForm)
{
    // For example 1250 cents is 12.50 dollars, printed as "$ 12.5", and 1200 drops its fraction
    // entirely to give "$ 12".
    const std::pair<std::int64_t, const char*> cases[] = {
        {1250, "$ 12.5"}, {1200, "$ 12"}, {5, "$ 0.05"}, {100, "$ 1"}, {0, "$ 0"},
        {56765, "$ 567.65"}, {150, "$ 1.5"}, {-500, "$ -5"}, {2000000, "$ 20000"},
    };
    for (const auto& [coins, text] : cases)
        EXPECT_EQ(Money::dollars(coins), text) << coins;
    EXPECT_EQ(Money::coins(-42), "-42");
}
