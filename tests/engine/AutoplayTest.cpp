// Autoplay: the one-time notice, the current bet repeated after every
// settlement until it is switched off or a spin is refused, and its way through
// a free-spin feature and a mystery jackpot.
#include "FeatureFixture.h"
#include "SpinFixture.h"

#include <string>
#include <vector>

using namespace zandor;
using namespace zandor::test;

namespace {

constexpr Stops kNoWin{14, 21, 13, 17, 12};
constexpr Stops kPays64{3, 1, 8, 4, 16}; // 25 lines at 1 coin

const std::string kNoticeText = " ..............PLEASE READ.................\r"
                                " When you use this function all other Functions are\r"
                                "   unavailable to you until you turn the Autoplay OFF \r"
                                " To turn Autoplay OFF Click on the Autoplayoff button.\r"
                                "  \r"
                                "  This message will not appear again";

class AutoplayTest : public SpinFixture {
protected:
    AutoplayTest()
    {
        mod.soundonoff = -1;
        // Every press of a spin button, and when its spin had been settled. A
        // press inside a spin (a tick let in by the spin) starts nothing.
        for (int k = 1; k <= 6; ++k) {
            auto request = g().c.play(k).onClick;
            g().c.play(k).onClick = [this, k, request] {
                if (inSpin) {
                    const int draws = random.draws();
                    request();
                    EXPECT_EQ(random.draws(), draws) << "a spin started inside a spin";
                    return;
                }
                inSpin = true;
                pressed.push_back({k, clock.now()});
                request();
                settled.push_back(clock.now());
                inSpin = false;
            };
        }
    }
    void autoOn()
    {
        g().c.autoplayon.mouseDown();
        g().c.autoplayon.mouseUp();
    }
    void autoOff()
    {
        g().c.autoplayoff.mouseDown();
        g().c.autoplayoff.mouseUp();
    }
    // The player plays one spin without a win at bet picture k, so that its bet
    // per line is the current bet; the press is not counted.
    void betOnce(int k)
    {
        queue(kNoWin);
        bet(k);
        run(400); // the bet pictures show again
        pressed.clear();
        settled.clear();
    }
    std::string noticeFlag() { return store.readSetting("zandorslot", "notice", "autoplay"); }

    struct Press {
        int button;
        std::int64_t at;
    };
    std::vector<Press> pressed;
    bool inSpin = false;
    std::vector<std::int64_t> settled;
};

TEST_F(AutoplayTest, TheNoticeShowsOnceEverForEverySlotAndAfterARestart)
{
    mod.bank = 1000;
    queue(kNoWin);
    autoOn();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, kNoticeText);
    EXPECT_EQ(dialogs.shown[0].title, "Slots_zandor");
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(noticeFlag(), "-1");
    EXPECT_EQ(st().AutoplayNoticeSeen, -1);
    EXPECT_EQ(mod.games, 1);

    autoOff();
    mod.PlayerSlot = "4";
    queue(kNoWin);
    autoOn();
    EXPECT_EQ(dialogs.shown.size(), 1u);

    // The next run of the game reads the flag from the store.
    GameWorld later;
    later.store.values = store.values;
    later.mod.bank = 1000;
    later.mod.PlayerSlot = "4";
    later.random.outcome({kNoWin[0], kNoWin[1], kNoWin[2], kNoWin[3], kNoWin[4]});
    later.g().c.autoplayon.mouseDown();
    EXPECT_TRUE(later.dialogs.shown.empty());
    EXPECT_EQ(later.mod.games, 1);

    // A flag that is absent or unreadable shows the notice; it is written again.
    for (const char* stored : {"", "0", "yes", "-1"}) {
        GameWorld fresh;
        fresh.store.writeSetting("zandorslot", "notice", "autoplay", stored);
        fresh.g().c.autoplayon.mouseDown(); // no credit: the notice, and the spin refused
        EXPECT_EQ(fresh.random.draws(), 0) << '"' << stored << '"';
        EXPECT_EQ(fresh.dialogs.shown.size(), std::string(stored) == "-1" ? 0u : 1u) << '"' << stored << '"';
        EXPECT_EQ(fresh.store.readSetting("zandorslot", "notice", "autoplay"), "-1") << '"' << stored << '"';
    }
}

TEST_F(AutoplayTest, SwitchedOnWithTooLittleCreditItIsRefusedAtOnce)
{
    store.writeSetting("zandorslot", "notice", "autoplay", "-1");
    mod.bank = 24;
    autoOn();
    EXPECT_EQ(sound.log, (std::vector<std::string>{"ReelsStart", "NoCredit"}));
    EXPECT_TRUE(g().c.pannomoney.visible());
    EXPECT_EQ(st().AutoplayState, 0);
    EXPECT_TRUE(g().t.tmrautospin.enabled()); // ticking without effect
    run(5000);
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_EQ(random.draws(), 0);
    EXPECT_EQ(sound.log.size(), 2u);
    g().c.pplay.each([](Control& b) { EXPECT_TRUE(b.enabled()); });
}

TEST_F(AutoplayTest, RepeatsTheBetAPauseAfterEachSettlementUntilSwitchedOff)
{
    store.writeSetting("zandorslot", "notice", "autoplay", "-1");
    mod.bank = 1050;
    betOnce(2);
    queue(kPays64); // 2 coins a line: 128
    queue(kNoWin);
    queue(kNoWin);
    autoOn();
    EXPECT_EQ(st().AutoplayState, 10);
    EXPECT_TRUE(g().c.autoplayoff.enabled());
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].button, 2);

    // Between spins: no gamble after the win, the panel out of reach but for the
    // two autoplay buttons.
    EXPECT_EQ(st().SpinWin, 128);
    EXPECT_FALSE(g().c.doublebutton.enabled());
    g().c.pplay.each([](Control& b) { EXPECT_FALSE(b.enabled()); });
    g().c.payline.each([](Control& b) { EXPECT_FALSE(b.enabled()); });
    EXPECT_FALSE(g().c.coinsin.enabled() || g().c.notes.enabled());
    EXPECT_TRUE(g().c.autoplayon.enabled() && g().c.autoplayoff.enabled());

    while (pressed.size() < 3 && clock.now() < 20000)
        run(50);
    ASSERT_EQ(pressed.size(), 3u);
    for (std::size_t i = 1; i < pressed.size(); ++i) {
        const std::int64_t wait = pressed[i].at - settled[i - 1];
        // After the win the winning-line flash holds the window 150 ms on each of
        // its ticks, so the idle ticks come every 150 ms instead of every 100.
        const std::int64_t most = i == 1 ? 15 * 150 + 400 : 1900;
        EXPECT_GE(wait, 1500) << "spin " << i + 1;
        EXPECT_LE(wait, most) << "spin " << i + 1;
        EXPECT_EQ(pressed[i].button, 2);
    }
    EXPECT_EQ(mod.bank, 1000 - 3 * 50 + 128);

    run(100);
    autoOff();
    EXPECT_EQ(st().AutoplayState, 0);
    EXPECT_FALSE(g().t.tmrautospin.enabled());
    EXPECT_TRUE(g().keyPreview);
    EXPECT_TRUE(g().c.btnoptions.enabled() && g().c.coinsin.enabled() && g().c.notes.enabled());
    g().c.play.each([](Control& b) { EXPECT_TRUE(b.enabled()); });
    g().c.pplay.each([](Control& b) { EXPECT_TRUE(b.enabled()); });
    g().c.payline.each([](Control& b) { EXPECT_TRUE(b.enabled()); });
    run(10000);
    EXPECT_EQ(pressed.size(), 3u);
}

// Autoplay switched off while one of its spins runs: the line buttons come
// back when that spin ends, so a press on one cannot change the bet the spin
// takes after showing it.
TEST_F(AutoplayTest, SwitchedOffDuringASpinTheSpinKeepsTheBetItShowed)
{
    store.writeSetting("zandorslot", "notice", "autoplay", "-1");
    mod.bank = 1010;
    playLines(5);
    betOnce(2);
    queue(kNoWin);
    autoOn();
    ASSERT_EQ(pressed.size(), 1u);
    queue(kNoWin);
    bool looked = false;
    lookOnceDrawn([&] {
        looked = true;
        autoOff();
        EXPECT_FALSE(g().c.payline(5).reachable());
        g().c.payline(5).mouseDown();
        g().c.payline(5).mouseUp();
    });
    while (pressed.size() < 2 && clock.now() < 20000)
        run(50);
    ASSERT_EQ(pressed.size(), 2u);
    ASSERT_TRUE(looked);
    EXPECT_EQ(st().LinesPlayed, 5);
    EXPECT_EQ(g().c.lbllast.text(), "10");
    EXPECT_EQ(mod.wager, 3 * 10);
    EXPECT_EQ(mod.bank, 1010 - 3 * 10);
    EXPECT_EQ(st().AutoplayState, 0);
    g().c.payline.each([](Control& b) { EXPECT_TRUE(b.enabled()); });
    g().c.pplay.each([](Control& b) { EXPECT_TRUE(b.enabled()); });
    EXPECT_TRUE(g().c.btnoptions.enabled());
}

TEST_F(AutoplayTest, SwitchedOnAgainWhileOnItSpinsOnceMoreAtOnce)
{
    mod.bank = 1000;
    queue(kNoWin);
    queue(kNoWin);
    autoOn();
    autoOn();
    EXPECT_EQ(pressed.size(), 2u);
    EXPECT_EQ(mod.games, 2);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(AutoplayTest, EachBetPressesItsButtonAndAnyOtherBetOnlyStartsTheTimer)
{
    store.writeSetting("zandorslot", "notice", "autoplay", "-1");
    mod.bank = 100000;
    int wagered = 0;
    for (int button = 1; button <= 6; ++button) {
        betOnce(button);
        const int coins = st().CoinsPerLine;
        queue(kNoWin);
        autoOn();
        ASSERT_FALSE(pressed.empty());
        EXPECT_EQ(pressed.back().button, button) << coins;
        autoOff();
        wagered += 2 * 25 * coins;
    }
    EXPECT_EQ(mod.wager, wagered);

    // A bet no button plays, which no play leaves: the timer runs and presses nothing.
    pressed.clear();
    st().CoinsPerLine = 4;
    autoOn();
    EXPECT_TRUE(g().t.tmrautospin.enabled());
    EXPECT_EQ(st().AutoplayState, 0);
    run(5000);
    EXPECT_TRUE(pressed.empty());
}

TEST_F(AutoplayTest, StopsWhenTheCreditRunsShort)
{
    store.writeSetting("zandorslot", "notice", "autoplay", "-1");
    mod.bank = 60;
    queue(kNoWin);
    queue(kNoWin);
    autoOn();
    run(10000);
    EXPECT_EQ(mod.games, 2);
    EXPECT_EQ(mod.bank, 10);
    EXPECT_EQ(st().AutoplayState, 0);
    EXPECT_TRUE(g().c.pannomoney.visible());
    EXPECT_EQ(pressed.size(), 3u); // the third was refused, and nothing after it
    g().c.pplay.each([](Control& b) { EXPECT_TRUE(b.enabled()); });
    EXPECT_TRUE(g().c.coinsin.enabled());
}

TEST_F(AutoplayTest, StopsWhenTheCreditCouldNotTakeTheNextSpinsLargestWin)
{
    // At 1 coin on 25 lines a spin brings at most 38000 coins, and a feature 21
    // spins of that at x10; the credit must hold that on top.
    constexpr std::int32_t kLargest = 38000 + 38000 * 21 * 10;
    store.writeSetting("zandorslot", "notice", "autoplay", "-1");
    mod.bank = 2147483647 - kLargest + 25;
    queue(kPays64); // the win leaves too little room for the next spin
    autoOn();
    run(10000);
    EXPECT_EQ(mod.games, 1);
    EXPECT_EQ(pressed.size(), 2u);
    EXPECT_EQ(dialogs.shown.size(), 1u); // told once, not at every tick
    EXPECT_EQ(st().AutoplayState, 0);
    EXPECT_EQ(random.left(), 0u);
}

TEST_F(AutoplayTest, LeavesTheFreeSpinsToTheFeatureAndCollectsItsTotal)
{
    store.writeSetting("zandorslot", "notice", "autoplay", "-1");
    mod.bank = 1050;
    betOnce(2); // two coins a line
    // Autoplay's first spin starts the feature: its own timer plays the spins.
    queue(outcomes::kThreeScatters);
    autoOn();
    ASSERT_EQ(st().FreeSpinMode, -1);
    ASSERT_EQ(mod.games, 2);
    for (int k = 1; k <= 10; ++k) {
        queue(outcomes::kFreeNothing);
        ASSERT_TRUE(nextFreeSpin()) << k;
        EXPECT_EQ(mod.games, 2) << "autoplay started a paid spin during free spin " << k;
    }

    // The total taken (five times the bet of 50), the paid spins go on at the
    // feature's bet.
    EXPECT_FALSE(g().c.takewin.visible());
    EXPECT_EQ(st().FeatureWin, 0);
    EXPECT_EQ(st().FreeSpinsAwarded, 0);
    EXPECT_EQ(mod.bank, 1000 - 50 + 250);
    EXPECT_TRUE(g().c.panfreespin.visible());
    EXPECT_TRUE(g().c.autoplayoff.enabled());
    queue(kNoWin);
    const int drawn = random.draws();
    while (random.draws() == drawn && clock.now() < 60000)
        run(50);
    EXPECT_EQ(mod.games, 3);
    EXPECT_EQ(st().CoinsPerLine, 2);
    EXPECT_EQ(mod.bank, 1000 - 50 + 250 - 50);
    EXPECT_EQ(st().AutoplayState, 10);
}

// Autoplay through the features as they are played by the game.
class AutoplayThroughFeaturesTest : public FeatureFixture {
protected:
    AutoplayThroughFeaturesTest()
    {
        store.writeSetting("zandorslot", "notice", "autoplay", "-1");
    }
    void autoOn()
    {
        g().c.autoplayon.mouseDown();
        g().c.autoplayon.mouseUp();
    }
};

TEST_F(AutoplayThroughFeaturesTest, AFreeSpinFeatureIsPlayedOutCollectedAndTheBetGoesOn)
{
    using namespace outcomes;
    queue(kThreeScatters); // autoplay's first spin starts the feature
    for (int k = 1; k <= 10; ++k)
        queueFree(kFreeWin15);
    queue(kNothing); // the paid spin after it
    queue(kNothing);
    autoOn();
    ASSERT_EQ(st().FreeSpinMode, -1);
    for (int k = 1; k <= 10; ++k) {
        ASSERT_TRUE(nextFreeSpin()) << "free spin " << k;
        EXPECT_EQ(mod.games, 1) << "autoplay pressed a paid spin during free spin " << k;
    }
    // Collected by itself as the last free spin settled: 125 and ten times 15.
    EXPECT_EQ(st().FreeSpinsAwarded, 0);
    EXPECT_FALSE(g().c.takewin.visible());
    EXPECT_EQ(mod.bank, 10000 - 25 + 275);
    EXPECT_EQ(st().AutoplayState, 10);
    for (int ms = 0; ms < 5000 && mod.games < 3; ms += 100)
        run(100);
    EXPECT_EQ(mod.games, 3);
    EXPECT_EQ(mod.bank, 10000 - 25 + 275 - 50);
    EXPECT_EQ(random.left(), 0u);
}

TEST_F(AutoplayThroughFeaturesTest, AMysteryJackpotIsPaidBeforeTheNextSpin)
{
    using namespace outcomes;
    queue(kBells, 1, 1); // autoplay's first spin wins a jackpot
    random.push({3, 9}); // the ball starts after station 3 and stops on 9, a minor
    autoOn();
    ASSERT_TRUE(game->jackpots.running());
    std::int64_t paidAt = 0;
    for (int ms = 0; ms < 60000 && !paidAt; ms += 100) {
        run(100);
        if (!game->jackpots.running())
            paidAt = clock.now();
        else
            ASSERT_EQ(mod.games, 1) << "a spin " << ms << " ms into the jackpot";
    }
    ASSERT_GT(paidAt, 0);
    EXPECT_EQ(mod.bank, 10000 - 25 + 2000);
    // Autoplay goes on once the jackpot is paid.
    queue(kNothing);
    for (int ms = 0; ms < 3000 && mod.games < 2; ms += 100)
        run(100);
    EXPECT_EQ(mod.games, 2);
    EXPECT_EQ(mod.bank, 10000 - 50 + 2000);
    EXPECT_EQ(st().AutoplayState, 10);
}

} // namespace
