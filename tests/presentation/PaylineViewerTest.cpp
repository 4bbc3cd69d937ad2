// The payline viewer: what it hides and wakes up, the paylines its markers draw,
// and the game it gives back.
#include "PresentationFixture.h"

using namespace zandor;
using namespace zandor::test;

namespace {

// Fixture for the payline viewer tests, with two helpers: a check that closing has put the game
// view back, and a count of the drawn payline segments.
class PaylineViewerTest : public PresentationFixture {
protected:
    void expectGameView()
    {
        auto& c = g().c;
        for (int r = 1; r <= 5; ++r) {
            EXPECT_TRUE(c.Picture[r]->visible()) << r;
            EXPECT_TRUE(c.reel[r]->visible()) << r;
        }
        EXPECT_TRUE(c.panfreespin.visible());
        EXPECT_FALSE(c.Btnreturn2game.visible());
        EXPECT_TRUE(g().keyPreview);
        for (int n = 1; n <= 26; ++n) {
            EXPECT_TRUE(c.lin(n).visible()) << n;
            EXPECT_EQ(c.lin(n).enabled(), n == 26) << n;
        }
        c.Lineflash.each([](const Control& l) { EXPECT_FALSE(l.visible()); });
    }
    // Each drawn segment has its own Lineflash control, so this count is the number of segments of
    // the payline now on the window.
    int linesShown()
    {
        int n = 0;
        g().c.Lineflash.each([&](const Control& l) { n += l.visible(); });
        return n;
    }
};

TEST_F(PaylineViewerTest, OpeningHidesTheGameAndStopsTheFlash)
{
    mod.soundonoff = -1;
    store.writeSetting("zandorslot", "notice", "autoplay", "-1"); // the notice seen before
    playLines(10);
    queue(kLines3And7);
    g().c.autoplayon.mouseDown(); // autoplay plays the bet at once, and its timer runs
    g().c.autoplayon.mouseUp();
    ASSERT_EQ(st().AutoplayState, 10);
    ASSERT_TRUE(g().t.tmrautospin.enabled());
    // The scatter timer is started and 400 ms are run so that the flash and scatter timers are
    // running when the viewer opens, and the checks below can see opening stop them.
    g().t.Timerscatters.start();
    run(400);
    // The log is cleared here so that only the sound of opening is compared.
    sound.log.clear();
    game->viewer.open();

    auto& c = g().c;
    EXPECT_EQ(sound.log, (std::vector<std::string>{"ScreenOpens"}));
    for (int r = 1; r <= 5; ++r) {
        EXPECT_FALSE(c.Picture[r]->visible()) << r;
        EXPECT_FALSE(c.reel[r]->visible()) << r;
    }
    EXPECT_FALSE(c.panfreespin.visible());
    EXPECT_TRUE(c.Btnreturn2game.visible());
    EXPECT_TRUE(c.Btnreturn2game.reachable());
    EXPECT_FALSE(g().keyPreview);
    for (int n = 1; n <= 26; ++n)
        EXPECT_TRUE(c.lin(n).visible() && c.lin(n).enabled()) << n;
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_FALSE(cellShown(cell)) << cell;
    EXPECT_EQ(linesShown(), 0);
    EXPECT_FALSE(g().t.tmrlineflash.enabled());
    EXPECT_FALSE(g().t.Timerscatters.enabled());
    EXPECT_FALSE(g().t.tmrautospin.enabled());
    EXPECT_TRUE(g().t.Timer4.enabled()); // goes on, into the hidden reels
}

TEST_F(PaylineViewerTest, TheMenusViewPaylinesButtonOpensItAndTheMenuGoes)
{
    g().c.btnopenmenu.mouseMove();
    ASSERT_TRUE(g().c.menupic.visible());
    g().c.viewpaylines.click();
    EXPECT_TRUE(game->viewer.isOpen());
    EXPECT_FALSE(g().c.Picture[1]->visible());
    EXPECT_TRUE(g().c.Btnreturn2game.visible());
    EXPECT_FALSE(g().c.menupic.visible());
    g().c.Btnreturn2game.click();
    expectGameView();
    EXPECT_FALSE(g().c.menupic.visible()); // closing does not bring the menu back
}

TEST_F(PaylineViewerTest, MarkersDrawTheirPaylinesWhole)
{
    game->viewer.open();
    auto& c = g().c;
    c.lin(26).mouseMove();
    EXPECT_EQ(linesShown(), 1);
    EXPECT_EQ(c.Lineflash(1).ends(), (LineEnds{870, 3825, 11160, 3825}));
    EXPECT_EQ(c.Lineflash(1).colour(), 0x00FFFFu);
    c.lin(14).mouseMove();
    EXPECT_EQ(linesShown(), 6);
    EXPECT_EQ(c.Lineflash(6).ends(), (LineEnds{11160, 1420, 10100, 1420}));
    c.lin(2).mouseMove(); // fewer segments: the others go
    EXPECT_EQ(linesShown(), 1);
    EXPECT_TRUE(c.Lineflash(1).visible());
    EXPECT_EQ(c.Lineflash(1).colour(), 0x00FF00u);
    // Leaving a marker leaves its line drawn; the reels are out of the way.
    EXPECT_EQ(linesShown(), 1);
    EXPECT_FALSE(c.Picture[3]->shown());
}

TEST_F(PaylineViewerTest, InTheGameViewOnlyTheSecondMarkerOfLineOneDrawsIt)
{
    game->lifecycle.load();
    auto& c = g().c;
    c.lin(5).mouseMove(); // not reachable: markers 1..25 are off in the game view
    EXPECT_EQ(linesShown(), 0);
    c.lin(26).mouseMove();
    EXPECT_EQ(linesShown(), 1);
    EXPECT_EQ(c.Lineflash(1).ends().y1, 3825);
}

TEST_F(PaylineViewerTest, ClosingGivesTheGameBackWithTheFlashWhereItStopped)
{
    spinAt(kLines3And7, 10);
    recordFlash();
    runFlashTicks(7); // "3- 3+ 3- 3+ 3- 7+ 7-"
    // The tick is kept to check that the viewer neither moves nor resets the flash's place.
    const auto tick = st().FlashTick;
    game->viewer.open();
    g().c.lin(12).mouseMove();
    run(1000);
    // Opening stops tmrlineflash, so a second in the viewer adds no shots to the seven already
    // recorded.
    EXPECT_EQ(shots.size(), 7u);
    g().c.Btnreturn2game.click();
    expectGameView();
    EXPECT_EQ(st().LineIndex, 7);
    EXPECT_EQ(st().FlashTick, tick);
    runFlashTicks(3);
    // sequence(7) starts at the eighth shot, the first one after closing.
    EXPECT_EQ(sequence(7), "7+ 7- 7-");
    // Autoplay was never switched on here, so closing leaves its timer off.
    EXPECT_FALSE(g().t.tmrautospin.enabled());
}

TEST_F(PaylineViewerTest, ClosingAfterASpinWithoutWinStopsTheFlashAtItsFirstTick)
{
    spinAt(kNoWinStops, 25);
    game->viewer.open();
    g().c.Btnreturn2game.click();
    // Closing starts the flash even after a spin with no win. Its first tick finds nothing to show
    // and stops the timer within 200 ms, drawing no segment.
    EXPECT_TRUE(g().t.tmrlineflash.enabled());
    run(200);
    EXPECT_FALSE(g().t.tmrlineflash.enabled());
    EXPECT_EQ(linesShown(), 0);
}

TEST_F(PaylineViewerTest, ClosingRestartsAutoplayWhenItIsOn)
{
    store.writeSetting("zandorslot", "notice", "autoplay", "-1"); // the notice seen before
    queue(kNoWinStops);
    g().c.autoplayon.mouseDown();
    g().c.autoplayon.mouseUp();
    ASSERT_EQ(st().AutoplayState, 10);
    game->viewer.open();
    // Opening stops the autospin timer. Closing starts it again because AutoplayState is still on.
    EXPECT_FALSE(g().t.tmrautospin.enabled());
    g().c.Btnreturn2game.click();
    EXPECT_TRUE(g().t.tmrautospin.enabled());
}

TEST_F(PaylineViewerTest, ATotalWaitingToBeCollectedIsStillWaitingAfterwards)
{
    // A finished free-spin feature waits for the take-win button.
    enterFeature();
    playFeatureOut();
    game->viewer.open();
    // The viewer hides the waiting take-win button, and closing must make it reachable again.
    EXPECT_FALSE(g().c.takewin.visible());
    g().c.Btnreturn2game.click();
    EXPECT_TRUE(g().c.takewin.reachable());
    // Without one waiting, closing shows no take-win button.
    g().c.takewin.click();
    ASSERT_FALSE(g().c.takewin.visible());
    game->viewer.open();
    g().c.Btnreturn2game.click();
    EXPECT_FALSE(g().c.takewin.visible());
}


TEST_F(PaylineViewerTest, EverySegmentIsDrawnExactlyWhereTheTablePlacesIt)
{
    game->viewer.open();
    auto& c = g().c;
    for (int n = 1; n <= PaylineDrawing::kLines; ++n) {
        SCOPED_TRACE("line " + std::to_string(n));
        // Markers are visited in turn without closing the viewer. Each line must therefore hide
        // the segments left over from the line before, including when it has fewer of them.
        c.lin(n).mouseMove();
        const PaylineDrawing::Line& l = PaylineDrawing::line(n);
        for (int k = 1; k <= PaylineDrawing::kMaxSegments; ++k) {
            const Control& drawn = c.Lineflash(k);
            EXPECT_EQ(drawn.visible(), k <= l.segmentCount) << "segment " << k;
            if (k > l.segmentCount)
                continue;
            // The table's segments count from 0 and the Lineflash controls from 1, hence k - 1.
            const auto& s = l.segments[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(drawn.ends(), (LineEnds{s.x1, s.y1, s.x2, s.y2})) << "segment " << k;
            EXPECT_EQ(drawn.colour(), l.colour) << "segment " << k;
        }
    }
}

} // namespace
