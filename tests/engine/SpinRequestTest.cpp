// The spin request: bet per line from the pressed button, the credit check and
// its refusal, the keyboard request, and the controls around a spin.
#include "SpinFixture.h"
#include "engine/rules/BetButtons.h"
#include "window/Money.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace zandor;
using namespace zandor::test;

namespace {

constexpr Stops kNoWin{14, 21, 13, 17, 12};

class SpinRequestTest : public SpinFixture {
protected:
    SpinRequestTest() { mod.soundonoff = -1; }

    // Which of the controls a spin takes out of the player's reach are enabled
    // (wanted true) or disabled (wanted false), by name and index.
    std::vector<std::string> enabledOf(bool wanted)
    {
        auto& c = g().c;
        std::vector<std::string> found;
        auto check = [&](Control& x) {
            if (x.enabled() == wanted)
                found.push_back(x.name() + (x.index() ? std::to_string(x.index()) : ""));
        };
        c.play.each(check);
        c.pplay.each(check);
        c.payline.each(check);
        check(c.coinsin);
        check(c.notes);
        return found;
    }
};

TEST_F(SpinRequestTest, EachBetPictureSetsItsBetPerLine)
{
    mod.bank = 100000;
    int wagered = 0;
    for (int k = 1; k <= 6; ++k) {
        const int coins = BetButtons::coinsForButton(k);
        queue(kNoWin);
        bet(k);
        EXPECT_EQ(st().CoinsPerLine, coins);
        EXPECT_EQ(g().c.lbllast.text(), std::to_string(25 * coins));
        EXPECT_EQ(mod.bank, 100000 - wagered - 25 * coins) << k;
        wagered += 25 * coins;
        run(400); // the bet pictures show again
    }
    EXPECT_EQ(mod.wager, wagered);
}

TEST_F(SpinRequestTest, CreditEqualToTheTotalBetSpins)
{
    mod.bank = 50;
    spinAt(kNoWin, 25, 2);
    EXPECT_EQ(mod.games, 1);
    EXPECT_EQ(mod.bank, 0);
}

TEST_F(SpinRequestTest, OneCoinShortIsRefusedAndAPressByProgramStillSpinsAfterwards)
{
    // A spin at 2 coins on 25 lines leaves 49: autoplay's first spin at that bet
    // is one coin short.
    mod.bank = 99;
    queue(kNoWin);
    bet(2);
    run(400); // the bet pictures show again
    ASSERT_EQ(mod.bank, 49);
    store.writeSetting("zandorslot", "notice", "autoplay", "-1"); // the notice seen before
    sound.log.clear();
    const int drawn = random.draws();
    g().c.autoplayon.mouseDown();
    g().c.autoplayon.mouseUp();
    EXPECT_EQ(sound.log, (std::vector<std::string>{"ReelsStart", "NoCredit"}));
    EXPECT_TRUE(g().c.pannomoney.visible());
    EXPECT_EQ(st().AutoplayState, 0);
    EXPECT_EQ(st().CoinsPerLine, 2);
    EXPECT_EQ(random.draws(), drawn);
    EXPECT_EQ(mod.bank, 49);
    EXPECT_EQ(mod.games, 1);
    EXPECT_EQ(enabledOf(false), (std::vector<std::string>{"play1", "play2", "play3", "play4", "play5", "play6"}));

    mod.bank = 50;
    run(1000);
    queue(kNoWin);
    EXPECT_EQ(type(32), 32); // the space bar presses play(2), which is disabled
    EXPECT_EQ(mod.games, 2);
    EXPECT_EQ(mod.bank, 0);
    EXPECT_FALSE(g().c.pannomoney.visible());
}

TEST_F(SpinRequestTest, ASpinWhoseLargestWinTheCreditCouldNotHoldIsNotStarted)
{
    // At 1 coin on 25 lines a spin brings at most 38000 coins, and a feature it
    // starts 21 spins of that at x10; the largest pool comes on top.
    constexpr std::int32_t kMost = 2147483647;
    constexpr std::int32_t kLargest = 38000 + 38000 * 21 * 10;
    struct Case {
        std::int32_t bank, pool;
        bool spins;
    };
    const Case cases[] = {
        {kMost - kLargest + 25, 0, true},
        {kMost - kLargest + 26, 0, false},
        {kMost - kLargest - 2000000 + 25, 2000000, true},
        {kMost - kLargest + 25, 2000000, false},
        {kMost, 0, false},
    };
    for (const Case& k : cases) {
        const std::string what = std::to_string(k.bank) + " with a pool of " + std::to_string(k.pool);
        mod.bank = k.bank;
        mod.grand = k.pool;
        mod.games = 0;
        dialogs.shown.clear();
        if (k.spins)
            queue(kNoWin);
        bet(1);
        EXPECT_EQ(mod.games, k.spins ? 1 : 0) << what;
        EXPECT_EQ(mod.bank, k.spins ? k.bank - 25 : k.bank) << what;
        EXPECT_EQ(random.left(), 0u) << what;
        ASSERT_EQ(dialogs.shown.size(), k.spins ? 0u : 1u) << what;
        if (!k.spins) {
            EXPECT_FALSE(g().c.pannomoney.visible()) << what;
            EXPECT_EQ(enabledOf(false), (std::vector<std::string>{"play1", "play2", "play3", "play4", "play5", "play6"}))
                << what;
        }
        run(400);
    }
}

TEST_F(SpinRequestTest, SpaceBarWithTooLittleCreditOnlyShowsTheMessage)
{
    mod.bank = 24;
    EXPECT_EQ(type(32), 32);
    EXPECT_EQ(sound.log, (std::vector<std::string>{"NoCredit"}));
    EXPECT_TRUE(g().c.pannomoney.visible());
    EXPECT_EQ(g().focusRequests, 1);
    EXPECT_EQ(random.draws(), 0);
    EXPECT_EQ(st().KeyPressCount, 0);
}

TEST_F(SpinRequestTest, AnotherKeyReachesTheFocusedControlAsASpace)
{
    mod.bank = 1000;
    g().t.tmrtick.start(); // after a spin: the tick switches previewing back on
    EXPECT_EQ(type('a'), 32);
    EXPECT_EQ(random.draws(), 0);
    EXPECT_EQ(st().KeyPressCount, 0);
    EXPECT_TRUE(g().c.autoplayon.enabled());
    EXPECT_FALSE(g().keyPreview);
    run(100);
    EXPECT_TRUE(g().keyPreview);
}

TEST_F(SpinRequestTest, AKeyBeforeTheFirstSpinLeavesTheSpaceBarPlaying)
{
    mod.bank = 1000;
    for (int key : {int('a'), 13, 9, int('7')}) {
        EXPECT_EQ(type(key), 32) << key;
        EXPECT_TRUE(g().keyPreview) << key; // no tick timer runs yet to switch it back on
    }
    queue(kNoWin);
    type(32);
    EXPECT_EQ(mod.games, 1);
    EXPECT_EQ(mod.bank, 1000 - 25);
}

TEST_F(SpinRequestTest, SecondKeyDuringAKeyboardSpinIsIgnored)
{
    mod.bank = 1000;
    queue(kNoWin);
    queue(kNoWin);
    int countSeenBySecondKey = 0;
    scheduler.post([&] {
        type(32);
        countSeenBySecondKey = st().KeyPressCount;
    });
    type(32);
    EXPECT_EQ(countSeenBySecondKey, 2);
    EXPECT_EQ(mod.games, 1);
    EXPECT_EQ(random.left(), 7u);
    EXPECT_EQ(st().KeyPressCount, 0);
    EXPECT_FALSE(g().keyPreview);
}

TEST_F(SpinRequestTest, SpaceBarDuringTheFeatureDoesNothingAndFreeSpinsKeepTheBet)
{
    mod.bank = 1000;
    enterFeature(4); // 5 coins a line
    const int drawn = random.draws();
    EXPECT_EQ(type('x'), 'x');
    type(32);
    EXPECT_EQ(random.draws(), drawn);

    sound.log.clear();
    queue(kNoWin);
    ASSERT_TRUE(nextFreeSpin());
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(st().CoinsPerLine, 5);
    EXPECT_EQ(g().c.LABWIN.text(), std::to_string(st().FeatureWin)); // no "Good Luck" for a free spin
    EXPECT_GT(st().FeatureWin, 0);
    EXPECT_EQ(std::count(sound.log.begin(), sound.log.end(), "ReelsStart"), 0);
}

TEST_F(SpinRequestTest, DuringAPaidSpinTheControlsAreDisabledAndTheTopBarWishesLuck)
{
    mod.bank = 1000;
    mod.winroll = 1; // the win meter rolls up
    auto& t = g().t;
    // The last spin's win (two scatters and a line) is still rolling up on the
    // meter, its line and scatters still shown.
    spinAt({1, 3, 1, 1, 7}, 25);
    for (Timer* timer : {&t.tmrlineflash, &t.Timerscatters, &t.Timer4, &t.tmrtick, &t.Timerwincounter})
        ASSERT_TRUE(timer->enabled()) << timer->name();
    const std::int32_t before = mod.bank;
    std::vector<std::string> enabledDuring;
    std::string labwin, lblwin, lbllast, panelbank, lblonecredit;
    bool others = true;
    lookOnceDrawn([&] {
        auto& c = g().c;
        enabledDuring = enabledOf(true);
        others = c.btnoptions.enabled() || c.autoplayon.enabled() || c.doublebutton.enabled() ||
                 t.tmrlineflash.enabled() || t.Timerscatters.enabled() || t.Timer4.enabled() || t.tmrtick.enabled() ||
                 t.Timerwincounter.enabled();
        labwin = c.LABWIN.text(), lblwin = c.lblwin.text(), lbllast = c.lbllast.text();
        panelbank = c.PANELBANK.text(), lblonecredit = c.Lblcredit.text();
    });
    spinAt(kNoWin, 25, 4); // 5 coins per line
    EXPECT_EQ(enabledDuring, std::vector<std::string>{});
    EXPECT_FALSE(others);
    EXPECT_EQ(labwin, "          Good Luck");
    EXPECT_EQ(lblwin, " ");
    EXPECT_EQ(lbllast, "125");
    EXPECT_EQ(panelbank, std::to_string(before)); // the credit before this bet
    EXPECT_EQ(lblonecredit, Money::dollars(before));

    EXPECT_EQ(enabledOf(false), std::vector<std::string>{});
    EXPECT_TRUE(g().c.btnoptions.enabled());
    EXPECT_TRUE(g().c.autoplayon.enabled());
    for (int l = 1; l <= 25; ++l)
        EXPECT_FALSE(g().c.lin(l).enabled()) << "marker " << l;
    EXPECT_EQ(mod.FlashPhase, 26);
    EXPECT_EQ(st().KeyPressCount, 0);
    EXPECT_TRUE(t.tmrtick.enabled());
    EXPECT_FALSE(t.Timerwincounter.enabled());
    EXPECT_EQ(g().c.LABWIN.text(), "    No Win");
}

TEST_F(SpinRequestTest, PaidRequestClearsTheLastSpinsStateAndAFreeSpinKeepsIt)
{
    mod.bank = 1000;
    for (const bool freeSpin : {false, true}) {
        SCOPED_TRACE(freeSpin ? "free spin" : "paid spin");
        auto& s = st();
        s.FreeSpinMode = freeSpin ? -1 : 0, s.FreeSpinsAwarded = freeSpin ? 11 : 0, s.FreeSpinsPlayed = 2;
        s.MultiplierLastFrame = 18, s.WildFrame = 4, s.WildBlinkFrame = 3, s.MultiplierFrame = 14;
        s.TickCycle = 33, s.CollectedWin = 400, s.FeatureWin = 900, s.WinRollValue = 41;
        spinAt(kNoWin, 25);
        const int kept = freeSpin ? 1 : 0;
        EXPECT_EQ(s.MultiplierLastFrame, 18 * kept);
        EXPECT_EQ(s.WildFrame, 4 * kept);
        EXPECT_EQ(s.WildBlinkFrame, 3 * kept);
        EXPECT_EQ(s.MultiplierFrame, 14 * kept);
        EXPECT_EQ(s.TickCycle, 33 * kept);
        EXPECT_EQ(s.CollectedWin, 400 * kept);
        EXPECT_EQ(s.FeatureWin, 900 * kept);
        EXPECT_EQ(s.WinRollValue, 41 * kept);
        run(400);
    }
}

// A spin would clear the feature total that waits to be collected.
TEST_F(SpinRequestTest, NoSpinWhileAFinishedFeatureWaitsToBeCollected)
{
    mod.bank = 1000;
    enterFeature();
    playFeatureOut();
    const std::int32_t total = st().FeatureWin, bank = mod.bank;
    const int drawn = random.draws();
    ASSERT_GT(total, 0);
    queue(kNoWin);
    EXPECT_EQ(type(32), 32);
    g().c.play(1).press();
    EXPECT_EQ(random.draws(), drawn);
    EXPECT_EQ(st().FeatureWin, total);

    g().c.takewin.click();
    EXPECT_EQ(mod.bank, bank + total);
    type(32);
    EXPECT_EQ(mod.games, 2);
}

// Pending events run inside a spin; a spin asked for there is not started inside
// it, whoever asks (the free-spin timer, a key, a bet picture).
TEST_F(SpinRequestTest, ASpinIsNeverStartedInsideAnother)
{
    mod.bank = 1000;
    int asked = 0;
    probeEveryDoEvents([&] {
        if (asked < 3) {
            ++asked;
            g().c.play(1).press();
        }
    });
    spinAt(kNoWin, 25);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(mod.games, 1);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(mod.bank, 975);
    // The next spin is started as usual.
    spinAt(kNoWin, 25);
    EXPECT_EQ(mod.games, 2);
}

// The request lets pending events run before it takes the controls out of
// reach: a press of the gamble button (or of the options button) that arrives
// then is answered, and the spin is not made over the stake it put at risk.
TEST_F(SpinRequestTest, AGambleStartedAsTheSpinIsAskedForKeepsItsStake)
{
    mod.bank = 1000;
    spinAt({3, 1, 8, 4, 16}, 25); // wins 64
    ASSERT_EQ(mod.bank, 1000 - 25 + 64);
    ASSERT_TRUE(g().c.doublebutton.reachable());
    bool pressed = false;
    probeEveryDoEvents([&] {
        if (!pressed) {
            pressed = true;
            g().c.doublebutton.mouseDown();
        }
    });
    const int drawn = random.draws();
    queue(kNoWin);
    bet(1);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(random.draws(), drawn); // no spin
    EXPECT_EQ(mod.games, 1);
    EXPECT_TRUE(g().c.gamble.pandouble.visible());
    EXPECT_EQ(st().GambleStake, 64);
    EXPECT_EQ(g().c.gamble.risklab.text(), "At Risk  64");
    EXPECT_EQ(mod.bank, 1000 - 25);
    EXPECT_TRUE(g().c.gamble.cancelbet.reachable());
    g().c.gamble.cancelbet.click();
    EXPECT_EQ(mod.bank, 1000 - 25 + 64);
    EXPECT_TRUE(g().c.pplay(1).reachable());
}

TEST_F(SpinRequestTest, DuringAutoplayTheControlsStayDisabledBetweenSpins)
{
    mod.bank = 1000;
    store.writeSetting("zandorslot", "notice", "autoplay", "-1"); // the notice seen before
    queue(kNoWin);
    g().c.autoplayon.mouseDown(); // plays the current bet at once
    g().c.autoplayon.mouseUp();
    ASSERT_EQ(mod.games, 1);
    ASSERT_EQ(st().AutoplayState, 10);
    EXPECT_EQ(enabledOf(true), std::vector<std::string>{});
    EXPECT_EQ(mod.FlashPhase, 26);
}

} // namespace
