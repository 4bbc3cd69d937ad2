// The wild, badge and scatter animations: the frames each tick shows, where, and
// when a box is shown.
#include "PresentationFixture.h"
#include "presentation/SymbolAnimations.h"

using namespace zandor;
using namespace zandor::test;

namespace {

class SymbolAnimationsTest : public PresentationFixture {
protected:
    // The picture of a cell box after each of n ticks of tick().
    template <class Tick>
    std::vector<PictureRef> frames(int cell, int n, Tick tick)
    {
        std::vector<PictureRef> seen;
        for (int i = 0; i < n; ++i) {
            tick();
            seen.push_back(g().c.flasher(cell).picture());
        }
        return seen;
    }
    // A free spin's settled state: a win, the multiplier, wilds by reel.
    void freeSpin(int multiplier, std::initializer_list<std::pair<int, int>> wilds)
    {
        st().FreeSpinMode = -1;
        st().FreeSpinsAwarded = 11;
        st().FreeSpinsPlayed = 3;
        st().SpinWin = 12;
        st().FreeSpinMultiplier = static_cast<std::int16_t>(multiplier);
        st().MultiplierFrame = static_cast<std::int16_t>(std::max(0, SymbolAnimations::lastBadgeFrame(multiplier)));
        st().WildCell = {};
        for (auto [reel, cell] : wilds)
            st().WildCell[reel] = static_cast<std::int16_t>(cell);
    }
    static PictureRef wild(int frame, int badge = 0) { return {"ImageList2", frame, badge}; }
};

TEST_F(SymbolAnimationsTest, BaseGameWildAlternatesOnceTheFlashHasShownIt)
{
    spinAt(kWild8Line1, 25); // line 1 won with the wild in cell 8; one scatter
    EXPECT_TRUE(g().t.Timer4.enabled());
    // Until the flash shows its box, cell 8 shows the reel: the box is hidden.
    game->symbols.wildTick();
    EXPECT_EQ(g().c.flasher(8).picture(), wild(1));
    EXPECT_FALSE(cellShown(8));
    recordFlash();
    runFlashTicks(1);
    EXPECT_TRUE(cellShown(8));
    // From then on it alternates every tick, whatever line the flash shows.
    const PictureRef now = g().c.flasher(8).picture();
    const int next = now.index == 1 ? 2 : 1;
    EXPECT_EQ(frames(8, 4, [&] { game->symbols.wildTick(); }),
              (std::vector<PictureRef>{wild(next), wild(3 - next), wild(next), wild(3 - next)}));
    EXPECT_TRUE(cellShown(8));
}

TEST_F(SymbolAnimationsTest, WithTwoScattersEveryWildShowsAtOnce)
{
    spinAt({1, 1, 1, 1, 1}, 25); // wild in cell 5, scatter in cell 7, no line won
    ASSERT_EQ(st().ScatterCount, 2);
    ASSERT_EQ(st().WildCell[2], 5);
    EXPECT_EQ(frames(5, 3, [&] { game->symbols.wildTick(); }), (std::vector<PictureRef>{wild(1), wild(2), wild(1)}));
    EXPECT_TRUE(cellShown(5));
    // From the second free spin of a feature on, this animation leaves the cell.
    st().FreeSpinsPlayed = 2;
    EXPECT_EQ(frames(5, 2, [&] { game->symbols.wildTick(); }), (std::vector<PictureRef>{wild(1), wild(1)}));
}

TEST_F(SymbolAnimationsTest, DuringAFeatureTheBaseGameWildDrawsNothingWithFewScatters)
{
    st().FreeSpinsAwarded = 11;
    st().ScatterCount = 1;
    st().WildCell[3] = 8;
    const PictureRef before = g().c.flasher(8).picture();
    game->symbols.wildTick();
    EXPECT_EQ(g().c.flasher(8).picture(), before);
    EXPECT_EQ(st().WildBlinkFrame, 1);
}

struct BadgeCase {
    int multiplier;
    std::vector<int> badges; // badge frames of ticks 1..6
};

TEST_F(SymbolAnimationsTest, FreeSpinWildWearsItsMultipliersBadge)
{
    const BadgeCase cases[] = {
        {2, {3, 4, 5, 6, 3, 4}},
        {3, {7, 8, 9, 10, 7, 8}},
        {5, {11, 12, 13, 14, 11, 12}},
        {10, {15, 16, 17, 18, 15, 16}},
    };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.multiplier);
        st().WildFrame = 0;
        freeSpin(c.multiplier, {{2, 5}});
        std::vector<PictureRef> expected;
        for (std::size_t i = 0; i < c.badges.size(); ++i)
            expected.push_back(wild(i % 2 == 0 ? 1 : 2, c.badges[i]));
        EXPECT_EQ(frames(5, 6, [&] { game->symbols.freeSpinWildTick(); }), expected);
        EXPECT_TRUE(cellShown(5));
    }
}

TEST_F(SymbolAnimationsTest, FreeSpinWildDrawsNothingWithoutAMultiplierOrAWin)
{
    for (auto [multiplier, win] : {std::pair{1, 12}, std::pair{3, 0}}) {
        freeSpin(multiplier, {{2, 5}, {3, 8}});
        st().SpinWin = win;
        const PictureRef before = g().c.flasher(5).picture();
        game->symbols.freeSpinWildTick();
        EXPECT_FALSE(cellShown(5));
        EXPECT_FALSE(cellShown(8));
        EXPECT_EQ(g().c.flasher(5).picture(), before);
    }
}

struct ReelFourCase {
    const char* name;
    std::vector<std::pair<int, int>> wins; // line, length
    int linesPlayed;
    int scatters;
    bool drawn;
};

TEST_F(SymbolAnimationsTest, TheWildOnReelFourWearsTheBadgeOnlyWhenEveryPlayedLineWonWithThree)
{
    const ReelFourCase cases[] = {
        {"25 lines, not every line won", {{1, 4}}, 25, 1, false},
        {"two scatters", {}, 25, 2, true},
        {"one line played, won with 3", {{1, 3}}, 1, 1, true},
        {"one line played, won with 2", {{1, 2}}, 1, 1, false},
        {"five lines, every one with 3 or more", {{1, 3}, {2, 4}, {3, 5}, {4, 3}, {5, 3}}, 5, 0, true},
    };
    for (const ReelFourCase& c : cases) {
        SCOPED_TRACE(c.name);
        g().c.flasher.each([](Control& b) { b.hide(); });
        freeSpin(3, {{2, 6}, {3, 9}, {4, 10}});
        st().LinesPlayed = static_cast<std::int16_t>(c.linesPlayed);
        st().LineWinLength = {};
        for (auto [line, length] : c.wins)
            st().LineWinLength[line] = static_cast<std::int16_t>(length);
        st().ScatterCount = static_cast<std::int16_t>(c.scatters);
        st().LineIndex = 4;
        game->symbols.freeSpinWildTick();
        EXPECT_TRUE(cellShown(6));
        EXPECT_TRUE(cellShown(9));
        EXPECT_EQ(cellShown(10), c.drawn);
        EXPECT_EQ(st().LineIndex, 4); // the flash's payline stays where it was
    }
}

TEST_F(SymbolAnimationsTest, AWildRecordOutsideItsReelDrawsNothing)
{
    freeSpin(2, {{2, 8}, {3, 0}, {4, 16}});
    st().ScatterCount = 2;
    game->symbols.freeSpinWildTick();
    game->symbols.wildTick();
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_FALSE(cellShown(cell)) << cell;
}

TEST_F(SymbolAnimationsTest, ScattersTurnThroughTwelveFramesFromTheFirstAfterEachSpin)
{
    spinAt(kScattersOnly, 25); // scatters in cells 7 and 15
    EXPECT_TRUE(g().t.Timerscatters.enabled());
    std::vector<PictureRef> expected;
    for (int i = 0; i < 14; ++i)
        expected.push_back({"ImageList1", i % 12 + 1, 0});
    EXPECT_EQ(frames(15, 14, [&] { game->symbols.scatterTick(); }), expected);
    EXPECT_EQ(g().c.flasher(7).picture(), expected.back());
    EXPECT_TRUE(cellShown(7) && cellShown(15));
    EXPECT_FALSE(cellShown(13));

    spinAt(kScattersOnly, 25);
    run(100);
    EXPECT_EQ(g().c.flasher(15).picture(), (PictureRef{"ImageList1", 1, 0}));
}

TEST_F(SymbolAnimationsTest, OneScatterDoesNotTurn)
{
    spinAt(kLines3And7, 10); // one scatter, in cell 7
    EXPECT_FALSE(g().t.Timerscatters.enabled());
    run(1000);
    EXPECT_FALSE(cellShown(7));
}


TEST_F(SymbolAnimationsTest, ABaseGameWildOnReelFourAlternatesLikeThoseOnReelsTwoAndThree)
{
    // The wild of reel 3 (cell 8) on line 1, four in a row.
    spinAt(kWild8Line1, 25);
    ASSERT_LT(st().ScatterCount, 2);
    const auto three = frames(8, 4, [&] { game->symbols.wildTick(); });
    const bool threeShown = cellShown(8);
    // Line 1: three of symbol 1 and the wild of reel 4 (cell 11); nothing else special.
    spinAt({1, 5, 13, 10, 1}, 25);
    ASSERT_EQ(st().WildCell[4], 11);
    ASSERT_LT(st().ScatterCount, 2);
    const auto four = frames(11, 4, [&] { game->symbols.wildTick(); });
    EXPECT_EQ(four, three);
    EXPECT_EQ(four, (std::vector<PictureRef>{wild(1), wild(2), wild(1), wild(2)}));
    EXPECT_EQ(cellShown(11), threeShown); // seen once the flash shows the box
}

} // namespace
