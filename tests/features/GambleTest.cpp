// The gamble: the stake leaving the credit, colour and suit guesses with their
// reveal, the history across gambles, the collect, a lost stake, the limit of
// the stake and the credit, and what stays out of reach while it is open.
#include "GameFixture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace zandor;
using namespace zandor::test;

namespace {

constexpr std::int32_t kMost = 2147483647;

// A virtual clock that notes every blocking pause and animation frame, and
// whether the scheduler held timers and input during it.
class HoldLogClock : public VirtualClock {
public:
    void pause(int ms) override
    {
        pauses.emplace_back(ms, scheduler && scheduler->holding());
        VirtualClock::pause(ms);
    }
    void frame() override
    {
        heldFrames += scheduler && scheduler->holding();
        VirtualClock::frame();
    }
    Scheduler* scheduler = nullptr;
    std::vector<std::pair<int, bool>> pauses;
    int heldFrames = 0;
};

class GambleTest : public BasicGameFixture<HoldLogClock> {
protected:
    GambleTest()
    {
        clock.scheduler = &scheduler;
        mod.soundonoff = -1;
    }
    GambleControls& gc() { return g().c.gamble; }
    // The window as a settled paid spin of `win` coins leaves it: the win is in
    // the credit and the gamble button in reach.
    void wonSpin(std::int32_t win, std::int32_t creditWithWin)
    {
        st().SpinWin = win;
        mod.bank = creditWithWin;
        g().c.doublebutton.show();
        g().c.doublebutton.setEnabled(true);
    }
    void pressGamble()
    {
        g().c.doublebutton.mouseDown();
        g().c.doublebutton.mouseUp();
    }
    // The player clicks a guess button; the next card is `card`.
    void guess(Control& button, int card)
    {
        random.push(card);
        button.click();
    }
    // Pictures of the history, left to right.
    std::vector<int> history()
    {
        std::vector<const Control*> shown;
        gc().historypic.each([&](Control& h) {
            if (h.visible())
                shown.push_back(&h);
        });
        std::sort(shown.begin(), shown.end(),
                  [](const Control* a, const Control* b) { return a->place().left < b->place().left; });
        std::vector<int> pictures;
        for (const Control* h : shown) {
            EXPECT_EQ(h->place().top, GambleControls::kHistoryTop);
            EXPECT_EQ(h->place().left, GambleControls::kHistoryLeft[pictures.size()]);
            pictures.push_back(h->picture().index);
        }
        return pictures;
    }
    // Names of the gamble screen's buttons in reach.
    std::vector<std::string> guessesInReach()
    {
        std::vector<std::string> found;
        auto note = [&](Control& b) {
            if (b.enabled())
                found.push_back(b.name() + (b.index() ? std::to_string(b.index()) : ""));
        };
        note(gc().betred);
        note(gc().betblack);
        gc().suitbet.each(note);
        note(gc().cancelbet);
        return found;
    }
    static inline const std::vector<std::string> kAllGuesses{"betred",   "betblack", "suitbet1", "suitbet2",
                                                             "suitbet3", "suitbet4", "cancelbet"};
};

TEST_F(GambleTest, AHundredCoinWinDoubledOnRedAndCollected)
{
    mod.total = 100;
    wonSpin(100, 1100);
    g().t.tmrlineflash.start();
    g().t.Timerwincounter.start();
    g().c.flasher(4).show();
    pressGamble();

    EXPECT_EQ(mod.bank, 1000);
    EXPECT_EQ(g().c.PANELBANK.text(), "1000");
    EXPECT_EQ(g().c.LABWIN.text(), "100");
    EXPECT_EQ(g().c.lblwin.text(), "$ 1");
    EXPECT_EQ(gc().risklab.text(), "At Risk  100");
    EXPECT_EQ(gc().lblblackred.text(), "Black/Red Win = 200");
    EXPECT_EQ(gc().lblsuit.text(), "Suit Win = 400");
    EXPECT_TRUE(gc().lblblackred.visible() && gc().lblsuit.visible());
    EXPECT_TRUE(gc().pandouble.visible());
    EXPECT_FALSE(gc().gamblewin.visible() || gc().gamblelose.visible());
    EXPECT_EQ(gc().piccardholder.picture(), (PictureRef{"imagelistcards", 5, 0}));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(gc().suitbet(i).picture(), (PictureRef{"imagelistcards", 5 + i, 0}));
    EXPECT_EQ(guessesInReach(), kAllGuesses);
    EXPECT_FALSE(g().c.doublebutton.enabled());
    EXPECT_FALSE(g().c.coinsin.enabled());
    EXPECT_FALSE(g().c.btnoptions.enabled());
    g().c.payline.each([](Control& b) { EXPECT_FALSE(b.enabled()); });
    g().c.play.each([](Control& b) { EXPECT_FALSE(b.enabled()); });
    g().c.pplay.each([](Control& b) { EXPECT_TRUE(b.enabled()); });
    EXPECT_FALSE(g().c.flasher(4).visible());
    EXPECT_FALSE(g().t.tmrlineflash.enabled());
    EXPECT_FALSE(g().t.Timerwincounter.enabled());
    EXPECT_FALSE(g().keyPreview);

    guess(gc().betred, 3); // Diamonds
    EXPECT_EQ(st().GambleStake, 200);
    EXPECT_EQ(mod.bank, 1000);
    EXPECT_EQ(gc().risklab.text(), "At Risk  200");
    EXPECT_EQ(gc().lblblackred.text(), "Black/Red Win = 400");
    EXPECT_EQ(gc().lblsuit.text(), "Suit Win = 800");
    EXPECT_EQ(gc().piccardholder.picture(), (PictureRef{"imagelistcards", 3, 0}));
    EXPECT_TRUE(gc().gamblewin.visible());
    EXPECT_EQ(gc().gamblewin.place(), (Place{700, 4800, 2250, 450}));
    EXPECT_EQ(guessesInReach(), kAllGuesses);
    EXPECT_TRUE(gc().pandouble.visible());

    const int focus = g().focusRequests;
    gc().cancelbet.click();
    EXPECT_EQ(mod.bank, 1200);
    EXPECT_EQ(mod.total, 200);
    EXPECT_EQ(g().c.PANELBANK.text(), "1200");
    EXPECT_EQ(g().c.LABWIN.text(), "200");
    EXPECT_EQ(g().c.lblwin.text(), "$ 2");
    EXPECT_FALSE(gc().pandouble.visible());
    EXPECT_FALSE(g().c.doublebutton.enabled());
    EXPECT_TRUE(g().c.coinsin.enabled());
    EXPECT_TRUE(g().c.btnoptions.enabled());
    g().c.payline.each([](Control& b) { EXPECT_TRUE(b.enabled()); });
    g().c.play.each([](Control& b) { EXPECT_TRUE(b.enabled()); });
    EXPECT_EQ(g().focusRequests, focus + 1);
    EXPECT_TRUE(g().keyPreview);
    EXPECT_EQ(sound.log, (std::vector<std::string>{"Click", "Click", "Arpeggio", "LittleTune"}));
    EXPECT_EQ(random.left(), 0u);
}

TEST_F(GambleTest, HeartsLosesOnDiamondsAndTheWindowPausesThreeSeconds)
{
    mod.total = 40;
    wonSpin(40, 540);
    pressGamble();
    const std::int64_t before = clock.now();
    guess(gc().suitbet(1), 3);

    EXPECT_EQ(mod.bank, 500); // the stake is gone
    EXPECT_EQ(mod.total, 40); // and still counted as won
    EXPECT_EQ(g().c.PANELBANK.text(), "500");
    EXPECT_EQ(g().c.LABWIN.text(), "    No Win");
    EXPECT_EQ(g().c.lblwin.text(), " ");
    EXPECT_EQ(gc().risklab.text(), "    No Win  ");
    EXPECT_FALSE(gc().lblblackred.visible() || gc().lblsuit.visible());
    EXPECT_TRUE(gc().gamblelose.visible());
    EXPECT_EQ(gc().gamblelose.place().top, 4800);
    EXPECT_FALSE(gc().pandouble.visible());
    EXPECT_EQ(guessesInReach(), std::vector<std::string>{});
    EXPECT_FALSE(g().c.doublebutton.enabled());
    EXPECT_TRUE(g().keyPreview);
    EXPECT_EQ(sound.log, (std::vector<std::string>{"Click", "Click", "GambleLost"}));

    // Fifteen reveal frames of 50 ms and the three seconds, all holding timers
    // and input; the banner's slide holds them too.
    std::vector<std::pair<int, bool>> wanted(15, {50, true});
    wanted.emplace_back(3000, true);
    EXPECT_EQ(clock.pauses, wanted);
    EXPECT_GE(clock.heldFrames, 40);
    EXPECT_GE(clock.now() - before, 3750);

    // Bets, lines and coins are usable again: the next spin goes ahead.
    g().c.payline.each([](Control& b) { EXPECT_TRUE(b.enabled()); });
    g().c.pplay.each([](Control& b) { EXPECT_TRUE(b.enabled()); });
    EXPECT_TRUE(g().c.coinsin.enabled());
    random.outcome({14, 21, 13, 17, 12});
    bet(1);
    EXPECT_EQ(mod.games, 1);
    EXPECT_EQ(mod.bank, 475);
}

TEST_F(GambleTest, EachGuessWinsOnItsCardsWithItsSound)
{
    struct Case {
        const char* name;
        int times;
        const char* winsOn; // cards 1..4
        const char* sound;
    };
    const Case cases[] = {
        {"betred", 2, "1010", "Arpeggio"},   {"betblack", 2, "0101", "Signature"},  {"suitbet1", 4, "1000", "Signature"},
        {"suitbet2", 4, "0100", "Signature"}, {"suitbet3", 4, "0010", "Marimba"}, {"suitbet4", 4, "0001", "LittleTune"},
    };
    for (const Case& k : cases) {
        Control& button = std::string(k.name).starts_with("suitbet") ? gc().suitbet(k.name[7] - '0')
                                                                    : *g().tree.find(k.name);
        for (int card = 1; card <= 4; ++card) {
            const std::string what = std::string(k.name) + " on card " + std::to_string(card);
            const bool won = k.winsOn[card - 1] == '1';
            sound.log.clear();
            wonSpin(10, 110);
            pressGamble();
            guess(button, card);
            EXPECT_EQ(st().GambleStake, won ? 10 * k.times : 10) << what;
            EXPECT_EQ(gc().pandouble.visible(), won) << what;
            EXPECT_EQ(sound.log.back(), won ? k.sound : "GambleLost") << what;
            if (won)
                gc().cancelbet.click();
            EXPECT_EQ(mod.bank, won ? 100 + 10 * k.times : 100) << what;
        }
    }
}

TEST_F(GambleTest, TheHistoryShowsTheLastFiveCardsOldestFirstAcrossGambles)
{
    const int cards[] = {1, 2, 3, 4, 3, 2, 1, 4, 4, 3, 1, 2, 2};
    std::vector<int> icons;
    for (int i = 0; i < 13; ++i) {
        if (i % 4 == 0) { // a new gamble every four cards
            if (g().c.gamble.pandouble.visible())
                gc().cancelbet.click();
            wonSpin(10, 1010);
            pressGamble();
        }
        const int card = cards[i];
        guess(card % 2 == 1 ? gc().betred : gc().betblack, card); // always right
        icons.push_back(5 + card);
        const std::vector<int> lastFive(icons.end() - std::min<std::ptrdiff_t>(5, icons.size()), icons.end());
        EXPECT_EQ(history(), lastFive) << "after card " << i + 1;
    }
    EXPECT_EQ(st().GambleCardCount, 8); // 1..10, then 6..10 again
    EXPECT_EQ(st().GambleCardImage[1], 5 + 1); // the last card of each handler
    EXPECT_EQ(st().GambleCardImage[2], 5 + 2);
}

TEST_F(GambleTest, TheRevealLaysFifteenFramesOverTheCardAndTakesNoClick)
{
    wonSpin(50, 150);
    pressGamble();
    // Wherever the reveal lets events run, the player tries every button.
    std::vector<PictureRef> shown;
    std::vector<std::vector<std::string>> inReach;
    Timer& probe = scheduler.addTimer("probe", 1);
    probe.onTick = [&] {
        if (shown.empty() || !(shown.back() == gc().piccardholder.picture()))
            shown.push_back(gc().piccardholder.picture());
        inReach.push_back(guessesInReach());
        gc().betred.click();
        gc().betblack.click();
        gc().suitbet(2).click();
        gc().cancelbet.click();
        clock.set(clock.now() + 1);
    };
    probe.start();
    clock.set(clock.now() + 1);
    guess(gc().suitbet(2), 2);
    probe.stop();

    std::vector<PictureRef> frames;
    for (int i = 10; i <= 24; ++i)
        frames.push_back({"imagelistcards", 2, i});
    frames.push_back({"imagelistcards", 2, 0});
    EXPECT_EQ(shown, frames);
    for (const auto& reach : inReach)
        EXPECT_EQ(reach, std::vector<std::string>{});
    EXPECT_EQ(random.draws(), 1);
    EXPECT_EQ(st().GambleStake, 200);
    EXPECT_EQ(mod.bank, 100);
    EXPECT_EQ(guessesInReach(), kAllGuesses);
}

TEST_F(GambleTest, AGuessWhoseWinTheStakeOrCreditCouldNotHoldIsNotOffered)
{
    struct Case {
        std::int32_t stake, creditLeft; // credit once the stake is out of it
        bool colour, suit;
    };
    const Case cases[] = {
        {536870911, 0, true, true},     // four times the stake is 2147483644
        {536870912, 0, true, false},    // four times passes the limit
        {1073741823, 0, true, false},   // twice is 2147483646
        {1073741824, 0, false, false},  // only TAKE WIN
        {100, kMost - 400, true, true}, // the credit takes four times the stake exactly
        {100, kMost - 399, true, false},
        {100, kMost - 200, true, false},
        {100, kMost - 199, false, false},
    };
    for (const Case& k : cases) {
        const std::string what = std::to_string(k.stake) + " with " + std::to_string(k.creditLeft) + " left";
        wonSpin(k.stake, k.creditLeft + k.stake);
        pressGamble();
        EXPECT_EQ(gc().betred.enabled(), k.colour) << what;
        EXPECT_EQ(gc().betblack.enabled(), k.colour) << what;
        gc().suitbet.each([&](Control& b) { EXPECT_EQ(b.enabled(), k.suit) << what; });
        EXPECT_TRUE(gc().cancelbet.enabled()) << what;
        EXPECT_EQ(gc().lblblackred.visible(), k.colour) << what;
        EXPECT_EQ(gc().lblsuit.visible(), k.suit) << what;
        // A guess not offered draws no card, even when pressed by program.
        const int draws = random.draws();
        if (!k.colour)
            gc().betred.press();
        if (!k.suit)
            gc().suitbet(1).press();
        EXPECT_EQ(random.draws(), draws) << what;
        gc().cancelbet.click();
        EXPECT_EQ(mod.bank, k.creditLeft + k.stake) << what;
    }

    // Doubled up to the limit: the credit ends at exactly its largest value.
    wonSpin(100, kMost - 100);
    pressGamble();
    guess(gc().betred, 1);
    EXPECT_EQ(guessesInReach(), std::vector<std::string>{"cancelbet"});
    gc().cancelbet.click();
    EXPECT_EQ(mod.bank, kMost);
}

TEST_F(GambleTest, AFeatureCollectedWithTakeWinIsStakedWhole)
{
    // The feature's coins (125 from its trigger, nothing from its free spins)
    // were counted in `total` spin by spin; a collect adds to it only what the
    // gamble made of them.
    mod.bank = 1000;
    for (int redCards : {0, 1, 2}) {
        SCOPED_TRACE(redCards);
        const std::int32_t bank = mod.bank, total = mod.total;
        enterFeature();
        playFeatureOut();
        ASSERT_EQ(st().FeatureWin, 125);
        ASSERT_EQ(mod.total, total + 125);
        g().c.takewin.click();
        ASSERT_TRUE(g().c.doublebutton.enabled());
        pressGamble();
        EXPECT_EQ(st().GambleStake, 125);
        EXPECT_EQ(st().CollectedWin, 0);
        EXPECT_EQ(mod.bank, bank - 25);
        EXPECT_EQ(gc().risklab.text(), "At Risk  125");
        for (int i = 0; i < redCards; ++i)
            guess(gc().betred, 1);
        gc().cancelbet.click();
        EXPECT_EQ(mod.bank, bank - 25 + (125 << redCards));
        EXPECT_EQ(mod.total, total + (125 << redCards));
        run(1000);
    }
}

TEST_F(GambleTest, NoSpinStartsWhileTheGambleIsOpen)
{
    wonSpin(30, 130);
    pressGamble();
    bet(1);
    int space = 32;
    g().keyPreview = true; // the tick timer switches previewing back on
    g().keyPress(space);
    g().c.autoplayon.mouseDown();
    g().c.autoplayon.mouseUp();
    g().c.autoplayoff.mouseDown(); // leaves the panel as the gamble keeps it
    g().c.autoplayoff.mouseUp();
    EXPECT_FALSE(g().c.btnoptions.enabled() || g().c.coinsin.enabled());
    g().c.play.each([](Control& b) { EXPECT_FALSE(b.enabled()); });
    EXPECT_EQ(random.draws(), 0);
    EXPECT_EQ(mod.games, 0);
    EXPECT_EQ(st().GambleStake, 30);
    EXPECT_EQ(st().AutoplayState, 0);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(gc().pandouble.visible());

    gc().cancelbet.click();
    random.outcome({14, 21, 13, 17, 12});
    bet(1);
    EXPECT_EQ(mod.games, 1);
    EXPECT_EQ(mod.bank, 130 - 25);
}

TEST_F(GambleTest, AJackpotOfTheSameSpinIsPaidBeforeTheWinCanBeGambled)
{
    mod.bank = 1000;
    // Three counting bells on reels 1-3 and two scatters paying 25; the ball
    // starts after station 3 and stops on station 1, a minor one.
    random.outcome({6, 14, 4, 5, 7}, 1, 1);
    random.push({3, 1});
    bet(1);
    ASSERT_EQ(st().SpinWin, 25);
    ASSERT_TRUE(game->jackpots.running());
    ASSERT_TRUE(g().c.doublebutton.enabled());
    pressGamble(); // before the lower panel goes
    EXPECT_FALSE(gc().pandouble.visible());
    EXPECT_EQ(mod.bank, 1000);
    for (int ms = 0; ms < 60000 && game->jackpots.running(); ms += 100)
        run(100);
    ASSERT_FALSE(game->jackpots.running());
    EXPECT_EQ(mod.bank, 1000 + 2000); // the minor pool at its seed
    run(200);
    EXPECT_TRUE(g().c.doublebutton.reachable());
    pressGamble();
    EXPECT_TRUE(gc().pandouble.visible());
    EXPECT_EQ(st().GambleStake, 25);
    EXPECT_EQ(mod.bank, 3000 - 25);
}

TEST_F(GambleTest, AWinningSpinIsGambledFromWhereTheMeterStopped)
{
    mod.bank = 1000;
    mod.winroll = 1;
    spin({3, 1, 8, 4, 16}); // 64 coins on 25 lines
    ASSERT_EQ(st().SpinWin, 64);
    ASSERT_TRUE(g().c.doublebutton.enabled());
    run(100); // the meter is rolling
    ASSERT_TRUE(g().t.Timerwincounter.enabled());
    pressGamble();
    EXPECT_FALSE(g().t.Timerwincounter.enabled());
    EXPECT_EQ(mod.bank, 1000 - 25);
    EXPECT_EQ(g().c.LABWIN.text(), "64");
    run(1000); // nothing rolls on over the gamble's amounts
    EXPECT_EQ(g().c.LABWIN.text(), "64");
    EXPECT_TRUE(g().c.doublebutton.visible()); // the pressed look came back
    EXPECT_FALSE(g().c.doublebutton.enabled());
    guess(gc().betblack, 4);
    gc().cancelbet.click();
    EXPECT_EQ(mod.bank, 1000 - 25 + 128);
    EXPECT_EQ(mod.total, 128);
}

} // namespace
