// Settling a drawn outcome: the bet, the statistics and the credit of a paid
// spin, the texts and buttons after it, the win-size sound and the payout control.
#include "SpinFixture.h"
#include "engine/rules/PayTable.h"

#include <string>
#include <ostream>

using namespace zandor;
using namespace zandor::test;

namespace {

// Stops of a few outcomes.
constexpr Stops kNoWin{14, 21, 13, 17, 12};      // no win, no scatter, wild or bell
constexpr Stops kPays64{3, 1, 8, 4, 16};         // 25 lines at 1 coin: 64 (one wild, no scatter pay)
constexpr Stops kSymbol3Pair{3, 4, 2, 1, 1};     // line 1: Symbol3 on reels 1 and 2 (2 per coin)
constexpr Stops kSymbol4Three{17, 10, 22, 2, 4}; // line 1: Symbol4 on reels 1, 2, 3, 5 (100 per coin)

class SettlementTest : public SpinFixture {
protected:
    SettlementTest() { mod.bank = 1000; }
};

TEST_F(SettlementTest, PaidSpinTakesTheBetCountsItAndCreditsTheWin)
{
    mod.games = 7, mod.wager = 300, mod.total = 120;
    st().WinRollStep = 9;
    spinAt(kPays64, 25);
    EXPECT_EQ(st().SpinWin, 64);
    EXPECT_EQ(mod.bank, 1000 - 25 + 64);
    EXPECT_EQ(mod.total, 120 + 64);
    EXPECT_EQ(mod.wager, 300 + 25);
    EXPECT_EQ(mod.games, 8);
    EXPECT_EQ(st().WinRollStep, 1);
    EXPECT_EQ(st().AutospinDelay, 15);
    EXPECT_TRUE(g().t.Timerwincounter.enabled());
    EXPECT_TRUE(g().t.tmrlineflash.enabled());
    EXPECT_TRUE(g().t.Timer4.enabled());
}

TEST_F(SettlementTest, SpinWithoutWinSaysNoWin)
{
    spinAt(kNoWin, 25);
    EXPECT_EQ(st().SpinWin, 0);
    EXPECT_EQ(mod.bank, 975);
    EXPECT_EQ(mod.games, 1);
    EXPECT_EQ(g().c.LABWIN.text(), "    No Win");
    EXPECT_EQ(g().c.lblwin.text(), "");
    EXPECT_FALSE(g().t.Timerwincounter.enabled());
    EXPECT_FALSE(g().c.doublebutton.enabled());
    EXPECT_EQ(st().AutospinDelay, 15);
}

TEST_F(SettlementTest, FreeSpinTakesNoBet)
{
    enterFeature();
    const auto bank = mod.bank, wager = mod.wager, games = mod.games;
    queue(kNoWin);
    ASSERT_TRUE(nextFreeSpin());
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(mod.bank, bank);
    EXPECT_EQ(mod.wager, wager);
    EXPECT_EQ(mod.games, games);
}

TEST_F(SettlementTest, FreeSpinPayoutControlDrawsAgainWithoutTouchingTheCredit)
{
    mod.machinepay = 2;
    playLines(1);
    spinAt(outcomes::kThreeScatters, 1); // the scatters pay at any number of lines: ten free spins
    ASSERT_EQ(st().FreeSpinMode, -1);
    const Stops& wild = outcomes::kFreeWild5; // a wild on reel 2 draws x3
    random.freeOutcomeWithMultiplier({wild[0], wild[1], wild[2], wild[3], wild[4]}, 6);
    ASSERT_TRUE(nextFreeSpin());
    ASSERT_EQ(st().FreeSpinMultiplier, 3);
    const auto bank = mod.bank, games = mod.games;
    const auto played = st().FreeSpinsPlayed;
    queue(kSymbol4Three, 2); // 100 on a bet of 1: thrown away on a 2
    queue(kNoWin, 2);
    ASSERT_TRUE(nextFreeSpin());
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(st().FreeSpinsPlayed, played + 1); // one free spin, drawn twice
    EXPECT_EQ(st().StopNumber[1], kNoWin[0]);
    EXPECT_EQ(st().SpinWin, 0);
    EXPECT_EQ(st().FreeSpinMultiplier, 1);
    EXPECT_EQ(mod.bank, bank);
    EXPECT_EQ(mod.games, games);
}

struct TimersCase {
    const char* name;
    Stops stops;
    bool freeSpin, winTimers, scatterTimer, wildTimer;
};
void PrintTo(const TimersCase& c, std::ostream* os) { *os << c.name; }

class PresentationTimersTest : public SettlementTest, public ::testing::WithParamInterface<TimersCase> {};

TEST_P(PresentationTimersTest, StartAfterTheSettlement)
{
    const TimersCase& c = GetParam();
    if (c.freeSpin) {
        enterFeature();
        queue(c.stops);
        ASSERT_TRUE(nextFreeSpin());
    } else {
        spinAt(c.stops, 25);
    }
    const auto& t = g().t;
    EXPECT_EQ(t.Timer4.enabled(), c.winTimers);
    EXPECT_EQ(t.tmrlineflash.enabled(), c.winTimers);
    EXPECT_EQ(t.Timerscatters.enabled(), c.scatterTimer);
    EXPECT_EQ(t.timerwild.enabled(), c.wildTimer);
    EXPECT_TRUE(t.tmrtick.enabled());
}

INSTANTIATE_TEST_SUITE_P(Settlement, PresentationTimersTest,
                         ::testing::Values(TimersCase{"NoWin", kNoWin, false, false, false, false},
                                           TimersCase{"LineWins", kPays64, false, true, false, false},
                                           TimersCase{"TwoScatters", {1, 3, 1, 1, 7}, false, true, true, false},
                                           TimersCase{"FreeSpin", kNoWin, true, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bands themselves are PayTable::winSound's; what a player must hear of
// them: silence for no win, a sound for every win, the biggest-win sound above
// the last band, and a few bands' sounds.
TEST(WinSoundTest, BandsOfTheSettledWin)
{
    using enum SoundId;
    for (int win : {-5, 0})
        EXPECT_EQ(PayTable::winSound(win), std::nullopt) << "win " << win;
    for (int win = 1; win <= 2000; ++win)
        ASSERT_TRUE(PayTable::winSound(win).has_value()) << "win " << win;
    for (int win : {751, 1001, 30000, 760000})
        EXPECT_EQ(PayTable::winSound(win), BiggestWin) << "win " << win;
    EXPECT_EQ(PayTable::winSound(1), Celesta);
    EXPECT_EQ(PayTable::winSound(125), CoinsPour);
    EXPECT_EQ(PayTable::winSound(750), BallRattle);
}

TEST_F(SettlementTest, WinSoundFollowsTheReelStops)
{
    mod.soundonoff = -1;
    spinAt(kPays64, 25);
    EXPECT_EQ(sound.log.back(), "Signature");
    run(1000);
    sound.log.clear();
    spinAt(kNoWin, 25);
    EXPECT_EQ(sound.log.back(), "ReelStop"); // reel 5 stopping; no win sound
}

struct GambleCase {
    const char* name;
    bool win;
    std::int16_t awarded, played, autoplay;
    bool enabled;
};
void PrintTo(const GambleCase& c, std::ostream* os) { *os << c.name; }

class GambleButtonTest : public SettlementTest, public ::testing::WithParamInterface<GambleCase> {};

TEST_P(GambleButtonTest, EnabledAfterAPaidWinOutsideFeaturesAndAutoplay)
{
    const GambleCase& c = GetParam();
    if (c.awarded > 0) {
        // No spin button takes a spin over a total waiting to be collected, so
        // no play leads here; the settlement of one drawn all the same still
        // keeps the gamble closed.
        st().FreeSpinsAwarded = c.awarded, st().FreeSpinsPlayed = c.played;
        ASSERT_TRUE(st().featureTotalWaiting());
        playLines(1);
        queue(c.win ? kSymbol3Pair : kNoWin);
        game->draw.drawOutcome();
    } else if (c.autoplay) {
        store.writeSetting("zandorslot", "notice", "autoplay", "-1"); // the notice seen before
        playLines(1);
        queue(kSymbol3Pair);
        g().c.autoplayon.mouseDown(); // plays the current bet at once
        g().c.autoplayon.mouseUp();
        ASSERT_EQ(st().AutoplayState, c.autoplay);
    } else if (c.win) {
        spinAt(kSymbol3Pair, 1);
    } else {
        spinAt(kNoWin, 1);
    }
    ASSERT_EQ(st().SpinWin, c.win ? 2 : 0);
    EXPECT_EQ(g().c.doublebutton.enabled(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Settlement, GambleButtonTest,
                         ::testing::Values(GambleCase{"Win", true, 0, 0, 0, true},
                                           GambleCase{"NoWin", false, 0, 0, 0, false},
                                           GambleCase{"FeatureNotCollected", true, 11, 11, 0, false},
                                           GambleCase{"Autoplay", true, 0, 0, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PayoutCase {
    const char* name;
    bool big;   // the first outcome pays 100 on a bet of 1; else exactly twice the bet
    int payout; // the payout control's draw for it, machinepay 2
    bool kept;
};
void PrintTo(const PayoutCase& c, std::ostream* os) { *os << c.name; }

class PayoutControlTest : public SettlementTest, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(PayoutControlTest, KeepsSmallOutcomesAndBigOnesOnlyOnADrawOf1)
{
    const PayoutCase& c = GetParam();
    mod.machinepay = 2;
    playLines(1);
    if (c.big)
        queue(kSymbol4Three, c.payout);
    else
        queue(kSymbol3Pair, c.payout);
    queue(kNoWin, 2); // the fresh draw after a rejection
    bet(1);
    EXPECT_EQ(st().SpinWin, c.kept ? (c.big ? 100 : 2) : 0);
    EXPECT_EQ(st().StopNumber[1], c.kept ? (c.big ? 17 : 3) : 14);
    EXPECT_EQ(random.left(), c.kept ? 7u : 0u);
    EXPECT_EQ(mod.games, 1);
    EXPECT_EQ(mod.wager, 1);
    EXPECT_EQ(mod.total, st().SpinWin);
    EXPECT_EQ(mod.bank, 1000 - 1 + st().SpinWin);
}

INSTANTIATE_TEST_SUITE_P(Settlement, PayoutControlTest,
                         ::testing::Values(PayoutCase{"TwiceTheBetDraw2", false, 2, true},
                                           PayoutCase{"BigDraw1", true, 1, true},
                                           PayoutCase{"BigDraw2", true, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettlementTest, RejectionRestoresMoneyAndStatisticsBeforeTheNextDraw)
{
    mod.games = 7, mod.wager = 300, mod.total = 120;
    queue(kPays64, 3); // 64 > 2 x 25: big, thrown away on a 3
    queue(kNoWin, 4);
    struct Money {
        std::int32_t bank, wager, total, games;
        bool operator==(const Money&) const = default;
    };
    Money between{};
    int looks = 0;
    probeEveryDoEvents([&] {
        if (random.draws() == 7) { // the rejected outcome's draws done, the next not begun
            between = {mod.bank, mod.wager, mod.total, mod.games};
            ++looks;
        }
    });
    bet(1);
    ASSERT_GT(looks, 0);
    EXPECT_EQ(between, (Money{1000, 300, 120, 7}));
    EXPECT_EQ((Money{mod.bank, mod.wager, mod.total, mod.games}), (Money{975, 325, 120, 8}));
    EXPECT_EQ(st().SpinWin, 0);
    EXPECT_EQ(g().c.LABWIN.text(), "    No Win");
}

// A rejected outcome's win lengths must not reach the accepted one: the pair on
// line 1 pays although the thrown-away outcome had three of a kind there, and the
// lines that won only in the thrown-away outcome show no win.
TEST_F(SettlementTest, Symbol3PairPaysAfterARejectedThreeOfAKindOnTheSameLine)
{
    playLines(5);
    queue({4, 1, 12, 18, 18}, 2); // 62 on a bet of 5: three on lines 1 and 2, a pair on 4
    queue(kSymbol3Pair, 2);
    bet(1);
    EXPECT_EQ(st().StopNumber[2], 4);
    EXPECT_EQ(st().SpinWin, 2);
    EXPECT_EQ(mod.bank, 1000 - 5 + 2);
    for (int line = 1; line <= 25; ++line) {
        EXPECT_EQ(st().LineWin[line], line == 1 ? 1 : 0) << "line " << line;
        EXPECT_EQ(st().LineWinLength[line], line == 1 ? 2 : 0) << "line " << line;
    }
}

TEST_F(SettlementTest, ReelSpeedZeroIsRepaired)
{
    mod.reelspeed = 0;
    spinAt(kNoWin, 25);
    EXPECT_EQ(mod.reelspeed, 1);
}

} // namespace
