/*
 * Checks PlayerName's two helpers on UTF-8 text: length counts characters, with a stray byte
 * counting as one, and upper upper-cases Latin, accented and Cyrillic letters while leaving
 * digits, signs, spaces and stray bytes as they are.
 */
#include "lifecycle/options/PlayerName.h"

#include <gtest/gtest.h>

namespace zandor {
namespace {

TEST(PlayerNameTest, LengthCountsCharactersNotBytes)
{
    EXPECT_EQ(PlayerName::length(""), 0u);
    EXPECT_EQ(PlayerName::length("Twelve Chars"), 12u);
    EXPECT_EQ(PlayerName::length("Zoë Martínez"), 12u); // 14 bytes
    EXPECT_EQ(PlayerName::length("日本"), 2u);
    EXPECT_EQ(PlayerName::length("a\xFF" "b"), 3u); // a stray byte counts as one
}

TEST(PlayerNameTest, UpperCasesLettersOfEveryScriptAndKeepsTheRest)
{
    EXPECT_EQ(PlayerName::upper("Ann Lee"), "ANN LEE");
    EXPECT_EQ(PlayerName::upper("zoë martínez"), "ZOË MARTÍNEZ");
    EXPECT_EQ(PlayerName::upper("  x1_!"), "  X1_!");
    EXPECT_EQ(PlayerName::upper("дима"), "ДИМА");
    EXPECT_EQ(PlayerName::upper("a\xFF" "b"), "A\xFF" "B");
}

} // namespace
} // namespace zandor
