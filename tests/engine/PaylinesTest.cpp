// The payline geometry: rows, serpentine cell numbers and the per-reel row lists
// through which a drawn stop becomes line codes.
#include "engine/rules/Paylines.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

using namespace zandor;

namespace {

// The cells each payline passes on reels 1 to 5.
constexpr std::array<std::array<int, 5>, 26> kLineCells{{
    {},
    {2, 5, 8, 11, 14},  {1, 6, 7, 12, 13},  {3, 4, 9, 10, 15},  {1, 5, 9, 11, 13},  {3, 5, 7, 11, 15},
    {1, 6, 8, 12, 13},  {3, 4, 8, 10, 15},  {2, 6, 7, 12, 14},  {2, 4, 9, 10, 14},  {2, 5, 7, 11, 14},
    {2, 5, 9, 11, 14},  {1, 5, 8, 11, 13},  {3, 5, 8, 11, 15},  {1, 5, 7, 11, 13},  {2, 6, 8, 12, 14},
    {3, 5, 9, 11, 15},  {2, 4, 8, 10, 14},  {1, 4, 7, 10, 13},  {3, 6, 9, 12, 15},  {2, 6, 9, 12, 14},
    {2, 4, 7, 10, 14},  {2, 6, 8, 10, 14},  {2, 4, 8, 12, 14},  {1, 6, 7, 11, 15},  {3, 4, 9, 11, 13},
}};

TEST(PaylinesTest, CellsAreNumberedInSerpentineOrder)
{
    // Rows top, middle, bottom by reel 1..5.
    constexpr int kCells[3][5] = {{1, 6, 7, 12, 13}, {2, 5, 8, 11, 14}, {3, 4, 9, 10, 15}};
    for (int row = 1; row <= 3; ++row)
        for (int reel = 1; reel <= 5; ++reel) {
            EXPECT_EQ(Cells::number(reel, row), kCells[row - 1][reel - 1]) << "reel " << reel << " row " << row;
            EXPECT_EQ(Cells::reelOf(kCells[row - 1][reel - 1]), reel);
        }
}

TEST(PaylinesTest, EveryLinePassesItsCells)
{
    for (int line = 1; line <= 25; ++line)
        for (int reel = 1; reel <= 5; ++reel)
            EXPECT_EQ(Paylines::cell(line, reel), kLineCells[line][reel - 1]) << "line " << line << " reel " << reel;
}

TEST(PaylinesTest, RowListsHoldEveryLineOnceInTheRowItTakes)
{
    for (int reel = 1; reel <= 5; ++reel) {
        std::map<int, int> seen;
        for (int row = 1; row <= 3; ++row) {
            const auto& lines = Paylines::rowLines(reel, row);
            EXPECT_LE(lines.size(), 11u);
            for (int line : lines) {
                ++seen[line];
                EXPECT_EQ(Paylines::row(line, reel), row) << "line " << line << " listed in row " << row << " of reel " << reel;
            }
        }
        ASSERT_EQ(seen.size(), 25u) << "reel " << reel;
        EXPECT_EQ(seen.begin()->first, 1);
        EXPECT_EQ(seen.rbegin()->first, 25);
        for (const auto& [line, times] : seen)
            EXPECT_EQ(times, 1) << "line " << line << " on reel " << reel;
    }
}

TEST(PaylinesTest, Lines22And23CrossOverOnReel4)
{
    constexpr int top = 1, middle = 2, bottom = 3;
    for (int reel : {1, 3, 5}) {
        EXPECT_EQ(Paylines::row(22, reel), middle);
        EXPECT_EQ(Paylines::row(23, reel), middle);
    }
    EXPECT_EQ(Paylines::row(22, 4), bottom);
    EXPECT_EQ(Paylines::row(23, 4), top);
}

TEST(PaylinesTest, EveryCellIsPassedByAtLeastSevenLines)
{
    std::array<int, 16> passes{};
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            passes[Cells::number(reel, row)] += static_cast<int>(Paylines::rowLines(reel, row).size());
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_GE(passes[cell], 7) << "cell " << cell;
    for (int cell : {2, 11, 14})
        EXPECT_EQ(passes[cell], 11) << "cell " << cell;
}

} // namespace
