/*
 * Tests the credit side of the game: coins and notes going into the bank, refusal of an insert the
 * 32-bit credit cannot hold, the win meter's roll-up, taking a feature's total, and pressed
 * pictures coming back. Each test sets state through mod and st(), presses controls of g(), and
 * lets game time pass with run so that timer-driven animations play. The sound and dialog logs
 * show what was heard and shown. The helper rollShown drives the win meter by itself, without a
 * spin.
 */
#include "SpinFixture.h"

#include <algorithm>
#include <vector>

using namespace zandor;
using namespace zandor::test;

namespace {

class CreditsTest : public SpinFixture {
protected:
    // Settles a paid spin of the given win without drawing: what the settlement
    // leaves for the win meter.
    void settleWin(std::int32_t win)
    {
        st().SpinWin = win;
        st().WinRollStep = 1;
        g().t.Timerwincounter.start();
    }
    std::vector<std::string> rollShown(std::int32_t win)
    {
        std::vector<std::string> shown;
        settleWin(win);
        // Records one label text per 50 ms until the meter's timer switches itself off; with
        // rolling off that is a single entry.
        while (g().t.Timerwincounter.enabled()) {
            run(50);
            shown.push_back(g().c.LABWIN.text());
        }
        return shown;
    }
};

TEST_F(CreditsTest, CoinsAdd350InFourteenStepsWithTheSpinningCoin)
{
    // -1 turns sound on, so the log holds the coin drops counted below.
    mod.soundonoff = -1;
    g().c.pannomoney.show();
    g().c.coinsin.mouseDown();
    EXPECT_FALSE(g().c.coinsin.visible()); // the pressed look
    g().c.coinsin.mouseUp();
    std::vector<int> credits;
    int coinFrames = 0, halfFrames = 0;
    // credits[k] is the bank after tick k+1: 25 at 200 ms, and 350 by the 29th tick, which is
    // fourteen drops of 25.
    for (int tick = 1; tick <= 30; ++tick) {
        run(100);
        credits.push_back(mod.bank);
        coinFrames += g().c.dollar1.visible();
        halfFrames += g().c.halfcoin1.visible();
    }
    EXPECT_EQ(mod.bank, 350);
    EXPECT_EQ(mod.amountinvested, 350);
    EXPECT_EQ(credits[1], 25);
    EXPECT_EQ(credits[28], 350);
    EXPECT_EQ(coinFrames, 15);
    EXPECT_EQ(halfFrames, 14);
    EXPECT_FALSE(g().t.tmrcoins.enabled());
    EXPECT_FALSE(g().c.dollar1.visible());
    EXPECT_FALSE(g().c.halfcoin1.visible());
    EXPECT_FALSE(g().c.pannomoney.visible());
    EXPECT_EQ(std::count(sound.log.begin(), sound.log.end(), "CoinDrop"), 14);
    EXPECT_EQ(g().c.PANELBANK.text(), "350");
    EXPECT_EQ(g().c.Lblcredit.text(), "$ 3.5");
}

TEST_F(CreditsTest, SecondPressDuringTheAnimationAddsNothingMore)
{
    g().c.coinsin.mouseDown();
    // After one second the animation is still running, so the second press lands inside it.
    run(1000);
    g().c.coinsin.mouseDown();
    run(5000);
    EXPECT_EQ(mod.bank, 350);
}

TEST_F(CreditsTest, NotesAdd5000WithACutOffClick)
{
    mod.soundonoff = -1;
    g().c.notes.mouseDown();
    EXPECT_EQ(mod.bank, 5000);
    EXPECT_EQ(mod.amountinvested, 5000);
    EXPECT_EQ(g().c.Lblcredit.text(), "$ 50");
    // The click is followed at once by a stop, which cuts it off.
    EXPECT_EQ(sound.log, (std::vector<std::string>{"Click", "stop"}));
    g().c.notes.mouseUp();
    enterFeature(); // no notes go in during free spins
    // Read after enterFeature, because the triggering spin has already changed the bank.
    const std::int32_t bank = mod.bank;
    g().c.notes.mouseDown();
    EXPECT_EQ(mod.bank, bank);
    EXPECT_EQ(mod.amountinvested, 5000);
}

TEST_F(CreditsTest, AnInsertTheCreditCannotHoldIsRefusedAsAWhole)
{
    // This is the largest int32 value. Each button has one case that fills the credit exactly and
    // one that overflows it by a single coin; the overflowing case adds nothing and shows one
    // dialog.
    constexpr std::int32_t kMost = 2147483647;
    struct Case {
        const char* button;
        std::int32_t bank;
        std::int32_t added; // 0: refused
    };
    const Case cases[] = {
        {"notes", kMost - 5000, 5000}, {"notes", kMost - 4999, 0}, {"notes", kMost, 0},
        {"coinsin", kMost - 350, 350}, {"coinsin", kMost - 349, 0},
    };
    for (const Case& k : cases) {
        const std::string what = std::string(k.button) + " at " + std::to_string(k.bank);
        Control& button = *g().tree.find(k.button);
        mod.bank = k.bank;
        // Reset for each case, so every check sees only this insert. The cleared PANELBANK shows
        // whether the insert wrote to it at all.
        mod.amountinvested = 1000;
        dialogs.shown.clear();
        g().c.PANELBANK.setText("");
        button.mouseDown();
        button.mouseUp();
        // Lets any coin animation run to its end before the checks.
        run(5000);
        EXPECT_EQ(mod.bank, k.bank + k.added) << what;
        EXPECT_EQ(mod.amountinvested, 1000 + k.added) << what;
        EXPECT_EQ(dialogs.shown.size(), k.added ? 0u : 1u) << what;
        EXPECT_TRUE(button.visible()) << what;
        EXPECT_FALSE(g().t.tmrcoins.enabled()) << what;
        EXPECT_EQ(g().c.PANELBANK.text(), k.added ? std::to_string(k.bank + k.added) : "") << what;
    }
}

TEST_F(CreditsTest, WinMeterRollsUpInItsSteps)
{
    mod.winroll = 1;
    EXPECT_EQ(rollShown(5), (std::vector<std::string>{"1", "5"}));
    EXPECT_EQ(rollShown(100), (std::vector<std::string>{"1", "11", "21", "31", "41", "51", "61", "71", "81", "91",
                                                        "100"}));
    // The first ten entries repeat the 1..91 run. After that the steps grow (+20, +30, +40, +40,
    // +50) as the value rises, and the last step stops at the win.
    const auto big = rollShown(300);
    EXPECT_EQ(std::vector<std::string>(big.begin() + 10, big.end()),
              (std::vector<std::string>{"101", "121", "151", "191", "231", "281", "300"}));
    // The roll's running value is cleared once the meter has finished.
    EXPECT_EQ(st().WinRollValue, 0);
}

TEST_F(CreditsTest, WinMeterShowsTheWinAtOnceWhenRollingIsOff)
{
    mod.winroll = 0;
    mod.bank = 1234;
    // settleWin pays nothing into the bank, so PANELBANK keeps 1234. 750 shows as $ 7.5.
    EXPECT_EQ(rollShown(750), (std::vector<std::string>{"750"}));
    EXPECT_EQ(g().c.lblwin.text(), "$ 7.5");
    EXPECT_EQ(g().c.PANELBANK.text(), "1234");
}

// The steps themselves are Credits::rollStep's, and the meter rolling through
// the game is above; what matters of them beyond that: nothing to roll takes no
// step, and every value on the way takes a step of at least 10 and at most 500.
TEST_F(CreditsTest, RollStepTableEdges)
{
    for (std::int32_t value : {-3, 0})
        EXPECT_EQ(Credits::rollStep(value), 0) << value;
    // A million calls bound every step of any value a win meter is likely to roll through.
    for (std::int32_t value = 1; value <= 1000000; ++value) {
        const auto step = Credits::rollStep(value);
        ASSERT_TRUE(step >= 10 && step <= 500) << value << ": " << step;
    }
    EXPECT_EQ(Credits::rollStep(1), 10);
    EXPECT_EQ(Credits::rollStep(1000000), 500);
}

TEST_F(CreditsTest, TakeWinCollectsTheFeatureTotal)
{
    mod.soundonoff = -1;
    // enterFeature bets 25, which leaves 75. Taking the 125 brings the bank to 200.
    mod.bank = 100;
    enterFeature(); // 125 from the trigger
    playFeatureOut(); // and nothing from the free spins
    ASSERT_EQ(st().FeatureWin, 125);
    ASSERT_EQ(mod.bank, 75);
    EXPECT_FALSE(g().c.panfreespin.visible());
    EXPECT_FALSE(g().c.doublebutton.enabled());
    EXPECT_FALSE(g().keyPreview);
    // Cleared so that only take-win's own sound is left.
    sound.log.clear();
    g().c.takewin.click();
    EXPECT_EQ(mod.bank, 200);
    EXPECT_EQ(st().CollectedWin, 125);
    EXPECT_EQ(st().FeatureWin, 0);
    EXPECT_EQ(st().FreeSpinsAwarded, 0);
    EXPECT_EQ(st().FreeSpinMode, 0);
    EXPECT_EQ(g().c.LABWIN.text(), "125");
    EXPECT_EQ(g().c.lblwin.text(), "$ 1.25");
    EXPECT_TRUE(g().c.panfreespin.visible());
    EXPECT_FALSE(g().c.takewin.visible());
    EXPECT_TRUE(g().c.doublebutton.enabled());
    EXPECT_TRUE(g().c.autoplayoff.visible());
    EXPECT_TRUE(g().c.btnoptions.enabled());
    EXPECT_TRUE(g().c.autoplayon.enabled());
    EXPECT_TRUE(g().c.coinsin.enabled());
    EXPECT_TRUE(g().c.notes.enabled());
    EXPECT_FALSE(g().t.tmrautospin.enabled());
    EXPECT_TRUE(g().keyPreview);
    EXPECT_EQ(sound.log, std::vector<std::string>{"CoinsPour"});
}

TEST_F(CreditsTest, TakeWinDuringAutoplayLeavesOnlyAutoOffInReach)
{
    // Autoplay's first spin starts the feature; its total is taken by itself
    // as the last free spin settles.
    store.writeSetting("zandorslot", "notice", "autoplay", "-1"); // the notice seen before
    mod.bank = 100;
    const Stops& trigger = outcomes::kThreeScatters;
    // The trigger's stops are queued for autoplay's first spin.
    random.outcome({trigger[0], trigger[1], trigger[2], trigger[3], trigger[4]});
    g().c.autoplayon.mouseDown();
    g().c.autoplayon.mouseUp();
    ASSERT_EQ(st().FreeSpinMode, -1);
    ASSERT_EQ(st().AutoplayState, 10);
    const Stops& nothing = outcomes::kFreeNothing;
    // Ten nothing spins. The last one settles the feature and collects 125 by itself, on top of
    // the 75 left after the bet.
    for (int k = 1; k <= 10; ++k) {
        random.outcome({nothing[0], nothing[1], nothing[2], nothing[3], nothing[4]});
        ASSERT_TRUE(nextFreeSpin()) << k;
    }
    EXPECT_EQ(st().FeatureWin, 0);
    EXPECT_EQ(mod.bank, 75 + 125);
    EXPECT_TRUE(g().c.autoplayoff.visible());
    EXPECT_TRUE(g().c.autoplayoff.enabled());
    EXPECT_FALSE(g().c.autoplayon.visible());
    EXPECT_FALSE(g().c.btnoptions.enabled());
    EXPECT_FALSE(g().c.takewin.visible());
    EXPECT_TRUE(g().t.tmrautospin.enabled()); // autoplay goes on
}

TEST_F(CreditsTest, PressedPicturesComeBackWithinTheButtonTimer)
{
    g().c.pplay(3).hide();
    g().c.autoplayon.hide();
    g().c.doublebutton.hide();
    g().c.coinsin.hide(); // not one of the four kinds restored
    // 200 ms is enough for the button timer to restore the hidden pictures.
    run(200);
    EXPECT_TRUE(g().c.pplay(3).visible());
    EXPECT_TRUE(g().c.autoplayon.visible());
    EXPECT_TRUE(g().c.doublebutton.visible());
    EXPECT_FALSE(g().c.coinsin.visible());
}

} // namespace
