// The payline geometry: rows, serpentine cell numbers and the per-reel row lists
// through which a drawn stop becomes line codes.
#include "engine/rules/Paylines.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

using namespace zandor;

namespace {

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

// The lines themselves are Paylines' table (the pay sheet, the help page and the
// line drawings read it too); what a player relies on: each line runs through
// one row of every reel, no two lines take the same way, and the first five are
// the three rows and the two V shapes.
TEST(PaylinesTest, EveryLinePassesItsCells)
{
    constexpr int top = 1, middle = 2, bottom = 3;
    std::set<std::array<int, 5>> ways;
    for (int line = 1; line <= Paylines::kLines; ++line) {
        std::array<int, 5> rows{};
        for (int reel = 1; reel <= 5; ++reel) {
            rows[reel - 1] = Paylines::row(line, reel);
            ASSERT_TRUE(rows[reel - 1] >= top && rows[reel - 1] <= bottom) << "line " << line << " reel " << reel;
        }
        EXPECT_TRUE(ways.insert(rows).second) << "line " << line << " takes the way of an earlier line";
    }
    const std::map<int, std::array<int, 5>> shapes = {
        {1, {middle, middle, middle, middle, middle}}, {2, {top, top, top, top, top}},
        {3, {bottom, bottom, bottom, bottom, bottom}}, {4, {top, middle, bottom, middle, top}},
        {5, {bottom, middle, top, middle, bottom}},
    };
    for (const auto& [line, rows] : shapes)
        for (int reel = 1; reel <= 5; ++reel)
            EXPECT_EQ(Paylines::row(line, reel), rows[reel - 1]) << "line " << line << " reel " << reel;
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
