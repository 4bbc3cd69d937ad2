// The free-spin feature played through the whole game: the trigger with its
// pause and banners, the spins that play themselves, the multiplier, retriggers,
// the end of the feature and its collection.
#include "FeatureFixture.h"
#include "features/FreeSpinBanners.h"
#include "features/rules/FreeSpinRules.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace zandor;
using namespace zandor::test;
using namespace zandor::test::outcomes;

namespace {

class FreeSpinsTest : public FeatureFixture {
protected:
    int count(const std::string& s) const { return static_cast<int>(std::count(sound.log.begin(), sound.log.end(), s)); }
};

TEST_F(FreeSpinsTest, AFirstTriggerHoldsTheWindowSlidesTheBannerInAndKeepsItsWinForTheFeature)
{
    mod.soundonoff = -1;
    mod.grand = 2000000, mod.major = 200000, mod.minor = 2000;
    std::vector<int> slide; // the awarded banner's place at each shown frame
    clock.onStep = [&] {
        if (g().c.ctlfrees1.visible())
            slide.push_back(g().c.ctlfrees1.place().left);
    };
    const long tickBefore = g().t.tmrshowbuttons.ticks();
    spinAt(kThreeScatters, 25);

    // The spin's win enters the feature total once; nothing reaches the credit.
    EXPECT_EQ(st().SpinWin, 125);
    EXPECT_EQ(st().FeatureWin, 125);
    EXPECT_EQ(st().WinOwed, 0);
    EXPECT_EQ(mod.bank, 10000 - 25);
    EXPECT_EQ(mod.total, 125);
    EXPECT_EQ(mod.howmanyspins, 1);
    // The paid spin that starts the feature grows no pool and offers no gamble.
    EXPECT_EQ(mod.grand, 2000000);
    EXPECT_EQ(mod.major, 200000);
    EXPECT_EQ(mod.minor, 2000);
    EXPECT_FALSE(g().c.doublebutton.enabled());

    EXPECT_EQ(st().FreeSpinMode, -1);
    EXPECT_EQ(st().FreeSpinsAwarded, 11);
    EXPECT_EQ(st().FreeSpinsPlayed, 1);
    EXPECT_EQ(st().FreeSpinMultiplier, 1);

    // Five seconds held (no timer ran), then the banner slid in from the left.
    EXPECT_GE(clock.paused, 5000);
    EXPECT_LT(g().t.tmrshowbuttons.ticks() - tickBefore, 10);
    ASSERT_EQ(slide.size(), static_cast<std::size_t>(FreeSpinBanners::kSlideFrames));
    EXPECT_LT(slide.front(), 0);
    EXPECT_EQ(slide.back(), 1600);
    EXPECT_TRUE(std::is_sorted(slide.begin(), slide.end()));

    // The panel is gone and nothing of the player's can start a spin.
    const auto& c = g().c;
    EXPECT_FALSE(c.panfreespin.visible());
    EXPECT_FALSE(c.pplay(1).reachable());
    EXPECT_FALSE(c.btnoptions.enabled());
    EXPECT_FALSE(g().keyPreview);
    EXPECT_TRUE(c.LABTHISWIN.visible());
    EXPECT_TRUE(c.Lblcurrentwin.visible());
    EXPECT_FALSE(c.LABLASTBET.visible());
    EXPECT_FALSE(c.lbllast.visible());
    EXPECT_EQ(c.LABWIN.text(), "125");
    EXPECT_EQ(c.lblwin.text(), "$ 1.25");
    EXPECT_EQ(c.Lblcurrentwin.text(), "125");
    EXPECT_TRUE(c.ctlfrees1.visible());
    EXPECT_FALSE(c.spinsleft.visible());
    EXPECT_TRUE(g().t.Timerrespin.enabled());
    EXPECT_TRUE(g().t.tmrfrees.enabled());

    // The trigger sound when won and again when the banner is in, then the music.
    const auto first121 = std::find(sound.log.begin(), sound.log.end(), "FeatureFanfare");
    ASSERT_NE(first121, sound.log.end());
    EXPECT_EQ(std::vector<std::string>(first121, sound.log.end()),
              (std::vector<std::string>{"FeatureFanfare", "FeatureFanfare", "loop FeatureMusic"}));
}

TEST_F(FreeSpinsTest, TheAwardedBannerBlinksForTwoSecondsThenTheSpinsLeftShow)
{
    spinAt(kThreeScatters, 25);
    std::string shown;
    for (int tick = 1; tick < FreeSpinBanners::kBlinkTicks; ++tick) {
        run(100);
        shown += g().c.ctlfrees1.visible() ? '#' : '.';
        EXPECT_FALSE(g().c.ctrlfreesleft1.visible());
    }
    EXPECT_EQ(shown, ".##..##..##..##..##"); // 200 ms on, 200 ms off
    run(100);
    EXPECT_FALSE(g().t.tmrfrees.enabled());
    EXPECT_FALSE(g().c.ctlfrees1.visible());
    EXPECT_TRUE(g().c.ctrlfreesleft1.visible());
    EXPECT_TRUE(g().c.spinsleft.visible());
    EXPECT_EQ(g().c.spinsleft.text(), "10");
    EXPECT_EQ(g().c.spinsleft.style().font, FontRole::Fat);
}

struct AwardCase {
    const char* name;
    Stops stops;
    int scatters, awarded, win;
};

void PrintTo(const AwardCase& c, std::ostream* os) { *os << c.name; }

class AwardTest : public FreeSpinsTest, public ::testing::WithParamInterface<AwardCase> {};

TEST_P(AwardTest, ScattersAndWildsAwardTenFifteenOrTwentySpins)
{
    const AwardCase& a = GetParam();
    spinAt(a.stops, 25);
    ASSERT_EQ(st().ScatterCount, a.scatters);
    EXPECT_EQ(st().FreeSpinsAwarded, a.awarded);
    EXPECT_EQ(st().FeatureWin, a.win);
    run(2000);
    EXPECT_EQ(g().c.spinsleft.text(), std::to_string(a.awarded - 1));
}

INSTANTIATE_TEST_SUITE_P(FreeSpins, AwardTest,
                         ::testing::Values(AwardCase{"Three", kThreeScatters, 3, 11, 125},
                                           AwardCase{"Four", kFourScatters, 4, 16, 250},
                                           AwardCase{"Five", kFiveScatters, 5, 21, 548}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeSpinsTest, AWholeFeaturePlaysItselfCountsDownAndWaitsToBeCollected)
{
    mod.soundonoff = -1;
    mod.grand = 2000000;
    spinAt(kThreeScatters, 25);
    EXPECT_TRUE(g().c.strip(1, false).visible()); // the triggering spin on the normal strips
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE("free spin " + std::to_string(k));
        queueFree(kFreeWin15);
        std::string leftAtStart;
        const int drawn = random.draws();
        clock.onInput = [&] {
            if (leftAtStart.empty() && random.draws() > drawn)
                leftAtStart = g().c.spinsleft.text();
        };
        ASSERT_TRUE(nextFreeSpin());
        clock.onInput = nullptr;
        EXPECT_EQ(leftAtStart, std::to_string(10 - k));
        EXPECT_TRUE(g().c.strip(1, true).visible());
        EXPECT_FALSE(g().c.strip(1, false).visible());
        EXPECT_EQ(st().SpinWin, 15);
        EXPECT_EQ(st().FeatureWin, 125 + 15 * k);
        EXPECT_EQ(mod.bank, 10000 - 25);
        EXPECT_EQ(mod.games, 1);
        if (k < 10) {
            EXPECT_EQ(g().c.spinsleft.text(), std::to_string(10 - k));
            EXPECT_TRUE(g().c.spinsleft.visible());
            EXPECT_EQ(g().c.LABWIN.text(), std::to_string(125 + 15 * k));
        }
    }
    EXPECT_EQ(mod.grand, 2000000); // free spins grow no pool
    EXPECT_EQ(mod.total, 125 + 150);

    // Completed: the take-win button waits for the player.
    const auto& c = g().c;
    EXPECT_EQ(st().FreeSpinMode, 0);
    EXPECT_EQ(st().FreeSpinsPlayed, 11);
    EXPECT_FALSE(g().t.Timerrespin.enabled());
    EXPECT_FALSE(c.ctrlfreesleft1.visible());
    EXPECT_TRUE(c.freespinscompleted1.visible());
    EXPECT_FALSE(c.spinsleft.visible());
    EXPECT_TRUE(c.takewin.reachable());
    EXPECT_FALSE(c.panfreespin.visible());
    EXPECT_TRUE(c.btnoptions.enabled());
    EXPECT_EQ(c.LABWIN.text(), "275");
    EXPECT_EQ(c.lblwin.text(), "$ 2.75");
    EXPECT_EQ(count("JackpotBell"), 1);

    // Spin requests stay ignored while the total waits to be collected.
    run(200);
    ASSERT_TRUE(g().keyPreview);
    const int drawn = random.draws();
    EXPECT_EQ(type(' '), ' ');
    c.play(1).press();
    run(5000);
    EXPECT_EQ(random.draws(), drawn);
    EXPECT_EQ(mod.bank, 10000 - 25);

    c.takewin.click();
    EXPECT_EQ(mod.bank, 10000 - 25 + 275);
    EXPECT_EQ(st().CollectedWin, 275);
    EXPECT_EQ(st().FeatureWin, 0);
    EXPECT_EQ(st().FreeSpinsAwarded, 0);
    EXPECT_FALSE(c.takewin.visible());
    EXPECT_FALSE(c.freespinscompleted1.visible());
    EXPECT_TRUE(c.panfreespin.visible());
    EXPECT_TRUE(c.pplay(1).reachable());
    EXPECT_TRUE(c.LABLASTBET.visible());
    EXPECT_FALSE(c.LABTHISWIN.visible());

    // The next paid spin is on the normal strips again.
    run(400);
    spinAt(kNothing, 25);
    EXPECT_EQ(mod.games, 2);
    EXPECT_TRUE(g().c.strip(1, false).visible());
}

// The payline viewer hides the take-win button while it is open; the total it
// waits to collect is no less there, and the space bar may not spin it away.
TEST_F(FreeSpinsTest, TheTotalWaitingToBeCollectedOutlastsThePaylineViewer)
{
    spinAt(kThreeScatters, 25);
    for (int k = 1; k <= 10; ++k) {
        queueFree(kFreeWin15);
        ASSERT_TRUE(nextFreeSpin());
    }
    ASSERT_TRUE(g().c.takewin.visible());
    ASSERT_EQ(st().FeatureWin, 275);

    // The viewer lets pending events run as it opens, once the button is hidden:
    // a key and a bet picture come then too.
    const int before = random.draws();
    bool opening = true;
    int asked = 0;
    probeEveryDoEvents([&] {
        if (!opening)
            return;
        ++asked;
        type(' ');
        g().c.pplay(1).mouseDown();
        g().c.pplay(1).mouseUp();
    });
    game->openPaylineViewer();
    opening = false;
    EXPECT_GE(asked, 2);
    EXPECT_EQ(random.draws(), before);
    ASSERT_TRUE(g().c.Btnreturn2game.visible());
    ASSERT_FALSE(g().c.takewin.visible());
    run(200);
    ASSERT_TRUE(g().keyPreview); // the tick timer switched keyboard play back on
    const int drawn = random.draws();
    type(' ');
    run(5000);
    EXPECT_EQ(random.draws(), drawn);
    EXPECT_EQ(st().FeatureWin, 275);
    EXPECT_EQ(mod.bank, 10000 - 25);

    g().c.Btnreturn2game.click();
    ASSERT_TRUE(g().c.takewin.reachable());
    g().c.takewin.click();
    EXPECT_EQ(mod.bank, 10000 - 25 + 275);
}

TEST_F(FreeSpinsTest, AWildDrawsTheMultiplierWhichStaysUntilTheNextDraw)
{
    spinAt(kThreeScatters, 25);
    queueFree(kFreeWild5, 6); // x3
    ASSERT_TRUE(nextFreeSpin());
    EXPECT_EQ(st().FreeSpinMultiplier, 3);
    EXPECT_EQ(st().MultiplierFrame, 10);
    EXPECT_EQ(st().SpinWin, 15);
    EXPECT_TRUE(g().t.timerwild.enabled());

    queueFree(kFreeWin15); // no wild: the x3 stays
    ASSERT_TRUE(nextFreeSpin());
    EXPECT_EQ(st().FreeSpinMultiplier, 3);
    EXPECT_EQ(st().SpinWin, 45);

    queueFree(kFreeWild5, 1); // x10
    ASSERT_TRUE(nextFreeSpin());
    EXPECT_EQ(st().SpinWin, 50);
    EXPECT_EQ(st().MultiplierFrame, 18);
    EXPECT_EQ(st().FeatureWin, 125 + 15 + 45 + 50);
    EXPECT_EQ(mod.total, 125 + 15 + 45 + 50);
}

TEST_F(FreeSpinsTest, ARetriggerOnTheLastFreeSpinAddsElevenWithoutRestartingTheMusic)
{
    mod.soundonoff = -1;
    spinAt(kThreeScatters, 25);
    for (int k = 1; k <= 9; ++k) {
        queueFree(kFreeNothing);
        ASSERT_TRUE(nextFreeSpin());
    }
    sound.log.clear();
    queueFree(kFreeRetrigger, 15); // x2
    ASSERT_TRUE(nextFreeSpin());
    EXPECT_EQ(st().FreeSpinsPlayed, 11);
    EXPECT_EQ(st().FreeSpinsAwarded, 22);
    EXPECT_EQ(st().FreeSpinMode, -1);
    EXPECT_EQ(mod.howmanyspins, 2);
    EXPECT_EQ(st().SpinWin, 250);
    EXPECT_EQ(st().FeatureWin, 125 + 250);
    EXPECT_FALSE(g().c.takewin.visible());
    EXPECT_GE(clock.paused, 2 * 5000); // the retrigger holds the window too
    EXPECT_EQ(count("FeatureFanfare"), 0);
    EXPECT_EQ(count("loop FeatureMusic"), 0);
    EXPECT_EQ(count("JackpotBell"), 0);
    run(2000);
    EXPECT_EQ(g().c.spinsleft.text(), "11");

    for (int k = 1; k <= 11; ++k) {
        queueFree(kFreeNothing);
        ASSERT_TRUE(nextFreeSpin()) << k;
    }
    EXPECT_EQ(st().FreeSpinsPlayed, 22);
    EXPECT_TRUE(g().c.takewin.visible());
    EXPECT_EQ(st().FeatureWin, 375);
}

TEST_F(FreeSpinsTest, WithAutoplayTheFeatureCollectsItselfAndTheMeterKeepsTheTotal)
{
    mod.winroll = 1;
    store.writeSetting("zandorslot", "notice", "autoplay", "-1"); // the notice seen before
    queue(kThreeScatters);
    g().c.autoplayon.mouseDown(); // autoplay's first spin starts the feature
    g().c.autoplayon.mouseUp();
    ASSERT_EQ(st().FreeSpinMode, -1);
    ASSERT_EQ(st().AutoplayState, 10);
    for (int k = 1; k <= 10; ++k) {
        queueFree(kFreeWin15);
        ASSERT_TRUE(nextFreeSpin());
    }
    EXPECT_EQ(mod.bank, 10000 - 25 + 275);
    EXPECT_EQ(st().CollectedWin, 275);
    EXPECT_EQ(st().FreeSpinsAwarded, 0);
    EXPECT_FALSE(g().c.takewin.visible());
    EXPECT_TRUE(g().t.tmrautospin.enabled());
    EXPECT_FALSE(g().t.Timerwincounter.enabled());
    run(1000);
    EXPECT_EQ(g().c.LABWIN.text(), "275");
    EXPECT_EQ(g().c.lblwin.text(), "$ 2.75");
}

TEST_F(FreeSpinsTest, WithSoundOffTheFeatureRunsTheSameSilently)
{
    spinAt(kThreeScatters, 25);
    for (int k = 1; k <= 10; ++k) {
        queueFree(kFreeNothing);
        ASSERT_TRUE(nextFreeSpin());
    }
    EXPECT_TRUE(g().c.takewin.visible());
    EXPECT_TRUE(sound.log.empty());
}

TEST_F(FreeSpinsTest, FreeSpinsKeepTheTriggeringBetWhateverTheCredit)
{
    mod.bank = 100;
    spinAt(kThreeScatters, 5, 2); // 2 coins on 5 lines: 5 x 10 = 50
    EXPECT_EQ(st().FeatureWin, 50);
    mod.bank = 0;
    queueFree(kFreeWin15);
    ASSERT_TRUE(nextFreeSpin());
    EXPECT_EQ(st().CoinsPerLine, 2);
    EXPECT_EQ(st().LinesPlayed, 5);
    EXPECT_EQ(mod.bank, 0);
    EXPECT_FALSE(g().c.pannomoney.visible());
}


// Every draw of the multiplier, played through a free spin whose wild draws it:
// the multiplier the draw's band gives (FreeSpinRules' table) and the first
// picture of its badge, applied to the spin's win and the feature's total.
class MultiplierDrawTest : public FreeSpinsTest, public ::testing::WithParamInterface<int> {};

TEST_P(MultiplierDrawTest, EachDrawGivesItsMultiplier)
{
    const int draw = GetParam();
    const FreeSpinRules::DrawBand& band = FreeSpinRules::bandForDraw(draw);
    spinAt(kThreeScatters, 25);
    queueFree(kFreeWild5, draw);
    ASSERT_TRUE(nextFreeSpin());
    EXPECT_EQ(st().FreeSpinMultiplier, band.multiplier);
    EXPECT_EQ(st().MultiplierFrame, band.frame);
    EXPECT_EQ(st().SpinWin, 5 * band.multiplier);
    EXPECT_EQ(st().FeatureWin, 125 + 5 * band.multiplier);
    // The draw's two ends: the one number for x10, and x2 at the top.
    if (draw == 1 || draw == FreeSpinRules::kDrawRange) {
        EXPECT_EQ(st().FreeSpinMultiplier, draw == 1 ? 10 : 2);
    }
}

INSTANTIATE_TEST_SUITE_P(FreeSpins, MultiplierDrawTest, ::testing::Range(1, FreeSpinRules::kDrawRange + 1));

TEST_F(FreeSpinsTest, ARetriggerKeepsTheSpinsLeftHiddenWhileTheAwardedBannerShows)
{
    spinAt(kThreeScatters, 25);
    queueFree(kFreeNothing);
    ASSERT_TRUE(nextFreeSpin());
    ASSERT_TRUE(g().c.spinsleft.visible());
    queueFree(kFreeRetrigger, 15);
    ASSERT_TRUE(nextFreeSpin());
    ASSERT_EQ(st().FreeSpinsAwarded, 22);
    // The awarded banner blinks for two seconds; the number waits for its end.
    ASSERT_TRUE(g().t.tmrfrees.enabled());
    for (int ms = 0; ms < 5000 && g().t.tmrfrees.enabled(); ms += 100) {
        EXPECT_FALSE(g().c.spinsleft.visible()) << ms << " ms";
        EXPECT_FALSE(g().c.ctrlfreesleft1.visible()) << ms << " ms";
        run(100);
    }
    EXPECT_FALSE(g().t.tmrfrees.enabled());
    EXPECT_TRUE(g().c.spinsleft.visible());
    EXPECT_EQ(g().c.spinsleft.text(), "19"); // 22 awarded, 3 played (the trigger counts as one)
}

TEST_F(FreeSpinsTest, AfterAFeatureCollectedByHandAutoplayGoesOnAndOffAgain)
{
    spinAt(kThreeScatters, 25);
    for (int k = 1; k <= 10; ++k) {
        queueFree(kFreeNothing);
        ASSERT_TRUE(nextFreeSpin()) << k;
    }
    auto& c = g().c;
    ASSERT_TRUE(c.takewin.reachable());
    c.takewin.click();
    EXPECT_TRUE(c.autoplayon.reachable());
    EXPECT_TRUE(g().keyPreview);

    // On: the notice, then the current bet spins at once.
    queue(kNothing);
    c.autoplayon.mouseDown();
    c.autoplayon.mouseUp();
    EXPECT_EQ(st().AutoplayState, 10);
    EXPECT_TRUE(g().t.tmrautospin.enabled());
    EXPECT_TRUE(c.autoplayoff.reachable());
    EXPECT_EQ(mod.games, 2);
    // Off: the timer stops and the controls come back.
    c.autoplayoff.mouseDown();
    c.autoplayoff.mouseUp();
    EXPECT_EQ(st().AutoplayState, 0);
    EXPECT_FALSE(g().t.tmrautospin.enabled());
    EXPECT_TRUE(c.pplay(1).reachable());
    EXPECT_TRUE(c.btnoptions.enabled());
    EXPECT_TRUE(c.autoplayon.reachable());
}

} // namespace
