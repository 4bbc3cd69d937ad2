// What a drawn outcome records: stops and strip offsets, where the scatters, wilds
// and bells stand, and the line codes the settlement reads.
#include "SpinFixture.h"
#include "engine/rules/ReelStrips.h"

#include <array>
#include <set>
#include <ostream>

using namespace zandor;
using namespace zandor::test;

namespace {

class OutcomeDrawTest : public SpinFixture {
protected:
    OutcomeDrawTest() { mod.bank = 10000; }
};

struct Window {
    int reel, stop;
    bool free;
    std::array<Symbol, 3> shown; // top, middle, bottom
    int bellPlaceRow;            // row of a free-strip bell place, 0 none
};

TEST(ReelStripsTest, AStopShowsThreeConsecutivePositionsAndFreeStripsReplaceBells)
{
    const Window cases[] = {
        {3, 22, false, {Symbol2, Symbol4, Symbol3}, 0},
        {3, 1, false, {Scatter, Symbol3, Symbol6}, 0},
        {2, 1, false, {Symbol3, Wild, Symbol2}, 0},
        {1, 6, false, {Symbol1, Symbol5, Bell}, 0},
        {1, 6, true, {Symbol1, Symbol5, Symbol1}, 3},
        {1, 15, true, {Symbol6, Symbol10, Symbol1}, 3},
        {2, 17, true, {Symbol7, Symbol10, Symbol6}, 3},
        {2, 14, true, {Symbol10, Symbol2, Symbol6}, 3},
        {3, 5, true, {Symbol4, Symbol3, Symbol5}, 2},
        {4, 9, true, {Symbol4, Symbol6, Wild}, 0}, // reels 4 and 5 have no free strip
    };
    for (const Window& w : cases)
        for (int row = 1; row <= 3; ++row) {
            const StripCell cell = ReelStrips::atStop(w.reel, w.stop, row, w.free);
            EXPECT_EQ(cell.symbol, w.shown[row - 1]) << "reel " << w.reel << " stop " << w.stop << " row " << row;
            EXPECT_EQ(cell.bellPlace, row == w.bellPlaceRow) << "reel " << w.reel << " stop " << w.stop << " row " << row;
        }
}

TEST_F(OutcomeDrawTest, RecordsStopsStripOffsetsAndTheScatterCell)
{
    // Reel 3 at stop 1 shows its scatter in the top row; nothing else is special.
    const std::array<int, 6> stops{0, 1, 22, 1, 12, 11};
    spin({stops[1], stops[2], stops[3], stops[4], stops[5]});
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(st().StopNumber[r], stops[r]);
        EXPECT_EQ(st().ReelStop[r], -1875 * stops[r]);
    }
    EXPECT_EQ(st().ReelStop[2], -41250);
    EXPECT_EQ(st().ScatterCell, (std::array<std::int16_t, 6>{0, 0, 0, 7, 0, 0}));
    EXPECT_EQ(st().ScatterCount, 1);
    EXPECT_EQ(st().WildCell, (std::array<std::int16_t, 6>{}));
}

TEST_F(OutcomeDrawTest, WildInTheMiddleOfReel2AddsReel2sCodeToEverySymbolOfItsLines)
{
    // Reel 2 at stop 1: Symbol3, Wild, Symbol2. Reels 1, 3, 4 and 5 show only
    // Symbols 1 to 4 (middle row: Symbol1, Symbol2, Symbol3, Symbol1).
    spin({1, 1, 21, 12, 21});
    EXPECT_EQ(st().WildCell[2], 5);
    EXPECT_EQ(st().ScatterCount, 1);

    const std::set<int> middleOfReel2{1, 4, 5, 10, 11, 12, 13, 14, 16};
    for (int x = Symbol5; x <= Symbol10; ++x)
        for (int line = 1; line <= 25; ++line)
            EXPECT_EQ(st().LineCode[x][line], middleOfReel2.count(line) ? 7 : 0) << "symbol " << x << " line " << line;
    // Line 1 runs through the middle row: 8 + 7 + 20 for Symbol1, 7 + 6 for
    // Symbol2, 7 + 10 for Symbol3, the wild alone for Symbol4.
    EXPECT_EQ(st().LineCode[Symbol1][1], 35);
    EXPECT_EQ(st().LineCode[Symbol2][1], 13);
    EXPECT_EQ(st().LineCode[Symbol3][1], 17);
    EXPECT_EQ(st().LineCode[Symbol4][1], 7);
}

struct Reel1BellCase {
    const char* when;
    std::int16_t freeSpinMode, awarded, played;
    int symbol1Code; // Symbol1's code on the lines through the bell place
    int bellCount;
};
void PrintTo(const Reel1BellCase& c, std::ostream* os) { *os << c.when; }

class Reel1BellTest : public OutcomeDrawTest, public ::testing::WithParamInterface<Reel1BellCase> {};

TEST_P(Reel1BellTest, BellPlaceOfReel1)
{
    const Reel1BellCase& c = GetParam();
    // Reel 1 at stop 6: the bell (free strip: Symbol1) in the bottom row, cell 3.
    // Reels 2 to 5 show no Symbol1 and no wild.
    if (c.freeSpinMode == -1) {
        enterFeature();
        random.outcome({6, 3, 2, 2, 2}, 2, 1);
        ASSERT_TRUE(nextFreeSpin());
    } else if (c.awarded > 0) {
        // No spin button takes a spin over a total waiting to be collected, so no
        // play leads here; the draw itself still reads the strips the state names.
        st().FreeSpinsAwarded = c.awarded;
        st().FreeSpinsPlayed = c.played;
        ASSERT_TRUE(st().featureTotalWaiting());
        random.outcome({6, 3, 2, 2, 2}, 2, 1);
        game->draw.drawOutcome();
    } else {
        spin({6, 3, 2, 2, 2});
    }
    EXPECT_EQ(st().BellCell, (std::array<std::int16_t, 6>{0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(st().BellCount, c.bellCount);
    for (int line : {3, 5, 7, 13, 16, 19, 25})
        EXPECT_EQ(st().LineCode[Symbol1][line], c.symbol1Code) << "line " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Strips, Reel1BellTest,
    ::testing::Values(Reel1BellCase{"PaidSpin", 0, 0, 0, 0, 1},
                      Reel1BellCase{"FreeSpin", -1, 11, 3, 8, 0},
                      Reel1BellCase{"PaidSpinAfterFeatureBeforeTakeWin", 0, 11, 11, 8, 1}),
    [](const auto& info) { return std::string(info.param.when); });

TEST_F(OutcomeDrawTest, Reel3BellCountsOnlyWithCoin1AndIsMarked)
{
    struct Case {
        int stop, coin, cell, count, picture;
    };
    // Reel 3's bell is position 6: bottom row at stop 4, middle at 5, top at 6.
    for (const Case& c : {Case{4, 1, 9, 1, 1}, Case{5, 2, 8, 0, 8}, Case{6, 1, 7, 1, 1}, Case{6, 2, 7, 0, 8}}) {
        SCOPED_TRACE("stop " + std::to_string(c.stop) + " coin " + std::to_string(c.coin));
        spin({2, 3, c.stop, 2, 2}, 1, c.coin);
        EXPECT_EQ(st().BellCoin, c.coin);
        EXPECT_EQ(st().BellCell, (std::array<std::int16_t, 6>{0, 0, 0, static_cast<std::int16_t>(c.cell), 0, 0}));
        EXPECT_EQ(st().BellCount, c.count);
        EXPECT_TRUE(g().c.flasher(c.cell).visible());
        EXPECT_EQ(g().c.flasher(c.cell).picture(), (PictureRef{"morphing", c.picture, 0}));
        run(400); // the bet picture is shown again
    }
}

TEST_F(OutcomeDrawTest, EachDrawStartsFromAClearedOutcome)
{
    spin({11, 1, 4, 5, 7}, 1, 1); // scatters, a wild and a counting bell
    ASSERT_GT(st().ScatterCount, 2);
    ASSERT_EQ(st().BellCount, 1);
    // The scatters start free spins: the next draw is the first free spin's, which
    // shows nothing special anywhere (free strips on reels 1-3).
    random.outcome({14, 21, 13, 17, 12});
    run(4000);
    ASSERT_EQ(random.left(), 0u);
    ASSERT_EQ(st().FreeSpinsPlayed, 2);
    EXPECT_EQ(st().ScatterCount, 0);
    EXPECT_EQ(st().BellCount, 0);
    EXPECT_EQ(st().ScatterCell, (std::array<std::int16_t, 6>{}));
    EXPECT_EQ(st().WildCell, (std::array<std::int16_t, 6>{}));
    EXPECT_EQ(st().BellCell, (std::array<std::int16_t, 6>{}));
    EXPECT_FALSE(g().c.flasher(9).visible()); // the reel-3 bell marker is gone
}

} // namespace
