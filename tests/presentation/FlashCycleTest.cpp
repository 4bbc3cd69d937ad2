// The winning-line flash: which payline each tick shows and in which phase, the
// markers and symbols that blink with it, and how it starts and stops.
#include "PresentationFixture.h"

using namespace zandor;
using namespace zandor::test;

namespace {

class FlashCycleTest : public PresentationFixture {};

struct RhythmCase {
    const char* name;
    Stops stops;
    int lines;
    const char* expected; // payline and phase of each tick, "+" drawn, "-" not
};

TEST_F(FlashCycleTest, EachWinningLineHasFiveTicksInAscendingOrderAndTheCycleWraps)
{
    const RhythmCase cases[] = {
        {"two lines", kLines3And7, 10,
         "3- 3+ 3- 3+ 3- 7+ 7- 7+ 7- 7- 3+ 3- 3+ 3- 3- 7+ 7- 7+ 7- 7-"},
        {"one line repeats", kWild8Line1, 25, "1- 1+ 1- 1+ 1- 1+ 1- 1+ 1- 1- 1+ 1- 1+ 1- 1-"},
    };
    for (const RhythmCase& c : cases) {
        SCOPED_TRACE(c.name);
        recordFlash();
        spinAt(c.stops, c.lines);
        shots.clear();
        EXPECT_TRUE(g().t.tmrlineflash.enabled());
        const std::size_t ticks = std::count(c.expected, c.expected + std::strlen(c.expected), ' ') + 1;
        runFlashTicks(ticks);
        EXPECT_EQ(sequence(), c.expected);
        EXPECT_TRUE(g().t.tmrlineflash.enabled()); // never ends by itself
    }
}

TEST_F(FlashCycleTest, ADrawnLineHidesItsMarkerAndCoversItsWinningSymbols)
{
    spinAt(kLines3And7, 10); // line 3: two in a row (cells 3, 4); line 7: three (cells 3, 4, 8)
    recordFlash();
    afterFlash = [this] {
        const Shot& s = shots.back();
        const auto& l = PaylineDrawing::line(s.line);
        EXPECT_EQ(s.segments, s.on ? l.segmentCount : 0) << s.text();
        EXPECT_EQ(g().c.lin(s.line).visible(), !s.on) << s.text();
        EXPECT_EQ(g().c.Lineflash(1).colour(), l.colour);
        const auto& e = l.segments[0];
        EXPECT_EQ(g().c.Lineflash(1).ends(), (LineEnds{e.x1, e.y1, e.x2, e.y2}));
        for (int reel = 1; reel <= st().LineWinLength[s.line]; ++reel) {
            const int cell = Paylines::cell(s.line, reel);
            EXPECT_EQ(cellShown(cell), s.on) << s.text() << " cell " << cell;
            EXPECT_EQ(g().c.flasher(cell).picture().set, "ImageList2"); // the blank panel
        }
    };
    runFlashTicks(10);
    // Cells of no winning symbol are never covered.
    for (int cell : {1, 2, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15})
        EXPECT_FALSE(cellShown(cell)) << cell;
}

struct CellsCase {
    const char* name;
    Stops stops;
    std::vector<int> blinking, steady, untouched;
};

TEST_F(FlashCycleTest, OnlyTheWinningSymbolsBlinkAndAWildStaysInView)
{
    const CellsCase cases[] = {
        // Line 1, four in a row with the wild in cell 8: cells 2, 5, 11 blink.
        {"wild on line 1", kWild8Line1, {2, 5, 11}, {8}, {14}},
        // Line 4 (cells 1, 5, 9, 11, 13), three in a row with the wild in cell 5.
        {"length 3", kWild5Line4, {1, 9}, {5}, {11, 13}},
    };
    for (const CellsCase& c : cases) {
        SCOPED_TRACE(c.name);
        recordFlash();
        spinAt(c.stops, 25);
        shots.clear();
        afterFlash = [&] {
            const Shot& s = shots.back();
            for (int cell : c.blinking)
                EXPECT_EQ(cellShown(cell), s.on) << s.text() << " cell " << cell;
            for (int cell : c.steady) {
                EXPECT_TRUE(cellShown(cell)) << s.text() << " cell " << cell;
                // The box shows the wild's own frames (Timer4 ran inside the tick).
                const PictureRef& p = g().c.flasher(cell).picture();
                EXPECT_TRUE(p.set == "ImageList2" && (p.index == 1 || p.index == 2)) << p.id();
            }
            for (int cell : c.untouched)
                EXPECT_FALSE(cellShown(cell)) << s.text() << " cell " << cell;
        };
        runFlashTicks(10);
    }
}

TEST_F(FlashCycleTest, PaylineOneBlinksBothItsMarkers)
{
    spinAt(kWild8Line1, 25);
    recordFlash();
    afterFlash = [this] {
        EXPECT_EQ(g().c.lin(1).visible(), !shots.back().on);
        EXPECT_EQ(g().c.lin(26).visible(), !shots.back().on);
    };
    runFlashTicks(6);
}

TEST_F(FlashCycleTest, AScatterOnlyWinStopsTheCycleOnItsFirstTickWithoutDrawingOrPausing)
{
    spinAt(kScattersOnly, 25);
    ASSERT_GT(st().SpinWin, 0);
    ASSERT_TRUE(g().t.tmrlineflash.enabled());
    const auto lineIndex = st().LineIndex;
    const auto before = clock.now();
    game->flash.tick();
    EXPECT_EQ(clock.now(), before);
    EXPECT_FALSE(g().t.tmrlineflash.enabled());
    EXPECT_EQ(st().LineIndex, lineIndex);
    g().c.Lineflash.each([](const Control& l) { EXPECT_FALSE(l.visible()); });
    EXPECT_TRUE(g().t.Timerscatters.enabled()); // the scatters go on turning
}

TEST_F(FlashCycleTest, ATickHoldsTheWindowForItsPause)
{
    setWin({{2, 3}});
    const auto before = clock.now();
    game->flash.tick();
    EXPECT_EQ(clock.now() - before, 150);
}

TEST_F(FlashCycleTest, ALineWithFewerSegmentsLeavesTheHigherLinesHidden)
{
    setWin({{14, 3}, {24, 3}}); // six segments, then two
    mod.FlashPhase = 0;
    recordFlash();
    runFlashTicks(10);
    EXPECT_EQ(sequence(), "14+ 14- 14+ 14- 14- 24+ 24- 24+ 24- 24-");
    EXPECT_EQ(shots[0].segments, 6);
    EXPECT_EQ(shots[5].segments, 2);
    EXPECT_EQ(shots[7].segments, 2);
}

TEST_F(FlashCycleTest, FreeSpinWildAnimationLeavesTheCycleItsPlace)
{
    // A free spin that won on lines 3 and 7 with a wild on reel 4: the badge
    // animation scans the played lines on every one of its ticks.
    setWin({{3, 2}, {7, 3}});
    mod.FlashPhase = 0;
    st().FreeSpinMode = -1;
    st().FreeSpinMultiplier = 2;
    st().WildCell[4] = 11;
    g().t.timerwild.start();
    recordFlash();
    runFlashTicks(20);
    EXPECT_EQ(sequence(), "3+ 3- 3+ 3- 3- 7+ 7- 7+ 7- 7- 3+ 3- 3+ 3- 3- 7+ 7- 7+ 7- 7-");
    EXPECT_GT(g().t.timerwild.ticks(), 10);
}

TEST_F(FlashCycleTest, ALineButtonPressTakesEffectFromTheNextTick)
{
    spinAt(kLines3And7, 10);
    recordFlash();
    runFlashTicks(2); // "3- 3+": cells 3 and 4 covered
    ASSERT_TRUE(cellShown(3));
    g().c.payline(2).mouseDown(); // 5 lines: line 7 drops out
    g().c.payline(2).mouseUp();
    EXPECT_FALSE(cellShown(3)); // the press uncovers the symbols
    EXPECT_TRUE(g().t.tmrlineflash.enabled());
    // The press left the phase above 1, so the next tick is an off one.
    runFlashTicks(2);
    EXPECT_EQ(sequence(2), "3- 3+");
    EXPECT_TRUE(cellShown(3)); // covered again at the on-phase tick
    runFlashTicks(8);
    EXPECT_EQ(sequence(2), "3- 3+ 3- 3+ 3- 3+ 3- 3- 3+ 3-");

    runFlashTicks(1); // "3+": the line is drawn
    ASSERT_TRUE(g().c.Lineflash(1).visible());
    g().c.payline(1).mouseDown(); // 1 line: no winning line left
    g().c.payline(1).mouseUp();
    runFlashTicks(1);
    EXPECT_FALSE(g().t.tmrlineflash.enabled());
    EXPECT_TRUE(g().c.Lineflash(1).visible()); // stays until the next spin
}

TEST_F(FlashCycleTest, TheNextSpinClearsThePresentation)
{
    // Line 1 drawn: both its markers hidden, its cells covered.
    spinAt(kWild8Line1, 25);
    recordFlash();
    runFlashTicks(2);
    ASSERT_TRUE(g().c.Lineflash(1).visible());
    ASSERT_FALSE(g().c.lin(26).visible());
    spinAt(kNoWinStops, 25);
    EXPECT_FALSE(g().t.tmrlineflash.enabled());
    g().c.Lineflash.each([](const Control& l) { EXPECT_FALSE(l.visible()); });
    for (int n = 1; n <= 26; ++n)
        EXPECT_TRUE(g().c.lin(n).visible()) << n;
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_FALSE(cellShown(cell)) << cell;
}


TEST_F(FlashCycleTest, ALineButtonPressedAfterAnOffTickLeavesTheNextTickOff)
{
    spinAt(kLines3And7, 10);
    recordFlash();
    runFlashTicks(1);
    ASSERT_EQ(sequence(), "3-");
    g().c.payline(2).mouseDown(); // 5 lines: line 3 still wins
    g().c.payline(2).mouseUp();
    // Without the press the next tick would be an on one.
    runFlashTicks(1);
    EXPECT_EQ(sequence(1), "3-");
    EXPECT_FALSE(g().c.Lineflash(1).visible());
    runFlashTicks(1);
    EXPECT_EQ(sequence(2), "3+");
    EXPECT_TRUE(g().c.Lineflash(1).visible());
}

} // namespace
