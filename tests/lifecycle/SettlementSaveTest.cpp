// The player's record reaches the store whenever money settles, as it stands
// with nothing in flight, so that a game killed at any moment starts again from
// its last settlement; and the end of the game saves once, after which no game
// is played.
#include "FeatureFixture.h"
#include "lifecycle/store/PlayerRecord.h"

#include <functional>
#include <ostream>
#include <tuple>

using namespace zandor;
using namespace zandor::test;
using namespace zandor::test::outcomes;

namespace {

constexpr Stops kPays64{3, 1, 8, 4, 16}; // 25 lines at 1 coin: 64

// The money of a record, for comparing.
auto money(const Modzandor& m)
{
    return std::make_tuple(m.bank, m.games, m.wager, m.total, m.amountinvested, m.howmanyspins, m.grandwon,
                           m.majorwon, m.minorwon, m.grand, m.major, m.minor);
}

class SettlementSave : public FeatureFixture {
public:
    // What the cases below play.
    using FeatureFixture::bet;
    using FeatureFixture::nextFreeSpin;
    using FeatureFixture::queue;
    using FeatureFixture::queueFree;
    using FeatureFixture::spinAt;
    using FeatureFixture::untilJackpotPaid;

    SettlementSave()
    {
        mod.amountinvested = 10000;
        game->saver.noteSaved();
    }
    // The slot's record as the next start would read it.
    Modzandor stored(const std::string& slot = "1")
    {
        Modzandor m;
        PlayerRecord(store, m).loadPlayerRecord(slot, PlayerRecord::LoadMode::StartUp);
        return m;
    }
    GambleControls& gc() { return g().c.gamble; }
    void openGambleAndGuess(Control& guess, int card)
    {
        g().c.doublebutton.mouseDown();
        g().c.doublebutton.mouseUp();
        ASSERT_TRUE(game->gamble.open());
        random.push(card);
        guess.click();
    }
    void playFeatureOut()
    {
        while (!g().c.takewin.visible()) {
            queueFree(kFreeWin15);
            ASSERT_TRUE(nextFreeSpin());
        }
    }
    void openOptions()
    {
        g().c.btnoptions.mouseDown();
        g().c.btnoptions.mouseUp();
    }
};

struct Moment {
    const char* name;
    std::function<void(SettlementSave&)> before; // brings the game to the moment
    std::function<void(SettlementSave&)> act;    // money settles
};
// A failing case is named, not dumped byte by byte.
void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }

class EachMoment : public SettlementSave, public ::testing::WithParamInterface<Moment> {};

TEST_P(EachMoment, TheStoreHoldsTheNewRecordRightAfterIt)
{
    GetParam().before(*this);
    run(1000);
    const auto wasStored = money(stored(mod.PlayerSlot));
    const auto wasBank = mod.bank;
    GetParam().act(*this);

    // Nothing of the player's money is in flight now: the store holds the
    // record as it stands, and it is not the one stored before.
    EXPECT_FALSE(game->gamble.open());
    EXPECT_FALSE(game->jackpots.running());
    EXPECT_EQ(st().FeatureWin, 0);
    EXPECT_EQ(money(stored(mod.PlayerSlot)), money(mod));
    EXPECT_NE(money(stored(mod.PlayerSlot)), wasStored);
    EXPECT_NE(mod.bank, wasBank);
    // The game goes on: nothing holds the next spin (the options window, where
    // a slot is chosen, holds the main window until it closes).
    EXPECT_EQ(g().enabled, !game->options.loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Settlements, EachMoment,
    ::testing::Values(
        Moment{"PaidSpinWon", [](SettlementSave&) {}, [](SettlementSave& t) { t.spinAt(kPays64, 25); }},
        Moment{"PaidSpinLost", [](SettlementSave&) {}, [](SettlementSave& t) { t.spinAt(kNothing, 25); }},
        Moment{"FeatureCollected",
               [](SettlementSave& t) {
                   t.spinAt(kThreeScatters, 25);
                   t.playFeatureOut();
               },
               [](SettlementSave& t) { t.g().c.takewin.click(); }},
        Moment{"GambleCollected",
               [](SettlementSave& t) {
                   t.spinAt(kPays64, 25);
                   t.run(1000);
                   t.openGambleAndGuess(t.gc().betred, 1); // hearts: doubled
               },
               [](SettlementSave& t) { t.gc().cancelbet.click(); }},
        Moment{"GambleLost", [](SettlementSave& t) { t.spinAt(kPays64, 25); },
               [](SettlementSave& t) { t.openGambleAndGuess(t.gc().suitbet(4), 1); }},
        Moment{"JackpotPaid",
               [](SettlementSave& t) {
                   t.queue(kBells, 1, 1);
                   t.random.push({10, 7}); // the ball stops on a major station
                   t.bet(1);
                   t.run(100);
                   ASSERT_TRUE(t.game->jackpots.running());
               },
               [](SettlementSave& t) { t.untilJackpotPaid(); }},
        Moment{"CoinInserted", [](SettlementSave&) {},
               [](SettlementSave& t) {
                   t.g().c.coinsin.mouseDown();
                   t.g().c.coinsin.mouseUp();
                   t.run(200); // the first coin drops in
                   ASSERT_TRUE(t.g().t.tmrcoins.enabled());
                   t.g().t.tmrcoins.stop(); // killed before the rest: the coins shown are kept
               }},
        Moment{"NoteInserted", [](SettlementSave&) {},
               [](SettlementSave& t) {
                   t.g().c.notes.mouseDown();
                   t.g().c.notes.mouseUp();
               }},
        Moment{"SlotSwitched",
               [](SettlementSave& t) {
                   t.store.values[{"zandorslot", "player2", "bank"}] = "777";
                   t.spinAt(kNothing, 25);
                   t.run(1000);
                   t.openOptions();
               },
               [](SettlementSave& t) {
                   const auto left = money(t.mod);
                   t.game->options.c.machine(2).click();
                   ASSERT_EQ(t.mod.PlayerSlot, "2");
                   EXPECT_EQ(money(t.stored("1")), left); // the slot left keeps what it had
               }}),
    [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

TEST_F(SettlementSave, AFeatureInFlightIsStoredAsItsTriggeringSpinAlone)
{
    spinAt(kThreeScatters, 25);
    ASSERT_GT(st().FeatureWin, 0);
    queueFree(kFreeWin15);
    ASSERT_TRUE(nextFreeSpin());
    // The bet is taken and the game counted; the feature's win is not yet won.
    const Modzandor kept = stored();
    EXPECT_EQ(kept.bank, mod.bank);
    EXPECT_EQ(kept.games, 1);
    EXPECT_EQ(kept.wager, 25);
    EXPECT_EQ(kept.total, mod.total - st().FeatureWin);
    EXPECT_EQ(kept.howmanyspins, 1);
    EXPECT_EQ(kept.bank, kept.amountinvested - kept.wager + kept.total); // the record balances
}

TEST_F(SettlementSave, AGambleInFlightIsStoredAsNotPlayedAndSoIsItsHistory)
{
    spinAt(kPays64, 25);
    run(1000);
    const std::int32_t afterSpin = mod.bank;
    openGambleAndGuess(gc().betred, 1); // 64 doubled to 128, still on the screen
    ASSERT_TRUE(game->gamble.open());
    ASSERT_EQ(mod.bank, afterSpin - 64);
    EXPECT_EQ(stored().bank, afterSpin);
    EXPECT_EQ(stored().total, mod.total);
    EXPECT_EQ(game->history.games().front().creditAfter, afterSpin);
}

TEST_F(SettlementSave, AJackpotDecidedButNotPaidIsNotCountedAsWon)
{
    queue(kBells, 1, 1);
    random.push({10, 7});
    bet(1);
    for (int ms = 0; ms < 60000 && game->ball.stage() != BallRun::Stage::Stopped; ms += 100)
        run(100);
    ASSERT_EQ(game->ball.stage(), BallRun::Stage::Stopped);
    ASSERT_EQ(mod.majorwon, 1);
    EXPECT_EQ(stored().majorwon, 0);
    EXPECT_EQ(stored().bank, mod.bank);
}

// A card that loses is final the moment it is drawn (the history records the
// loss then): the store holds the loss before the reveal and the LOSE banner
// play, so a game killed meanwhile keeps it, as one that ended there does.
TEST_F(SettlementSave, ALostCardIsSavedTheMomentItIsDrawn)
{
    game->lifecycle.load();
    spinAt(kPays64, 25);
    run(1000);
    const std::int32_t afterSpin = mod.bank;
    ASSERT_EQ(stored().bank, afterSpin);
    bool revealing = false;
    std::int32_t storedThen = -1, historyThen = -1;
    lookOnceDrawn([&] {
        revealing = game->gamble.open();
        storedThen = stored().bank;
        historyThen = game->history.games().front().creditAfter;
    });
    openGambleAndGuess(gc().betred, 2); // clubs: lost
    EXPECT_TRUE(revealing);
    EXPECT_EQ(storedThen, afterSpin - 64);
    EXPECT_EQ(historyThen, storedThen);
    run(5000);
    EXPECT_FALSE(game->gamble.open());
    EXPECT_EQ(stored().bank, afterSpin - 64);
    EXPECT_TRUE(g().c.pplay(1).enabled()); // back to the game
}

TEST_F(SettlementSave, TheEndSavesOnceAndNoGameIsPlayedAfterIt)
{
    game->lifecycle.load();
    spinAt(kPays64, 25);
    run(1000);
    store.values.clear();
    game->lifecycle.endGame();
    EXPECT_EQ(stored().bank, mod.bank);
    store.values.clear();
    game->lifecycle.queryUnload(); // the close event of the end's own close
    EXPECT_TRUE(store.values.empty());
    const auto games = mod.games;
    const auto recorded = game->history.games().size();
    spinAt(kPays64, 25); // a handler that a closed message box returned into
    EXPECT_EQ(mod.games, games);
    EXPECT_EQ(game->history.games().size(), recorded);
    EXPECT_TRUE(store.values.empty());
}

TEST_F(SettlementSave, NothingIsWrittenWhenNothingSettled)
{
    spinAt(kNothing, 25);
    run(1000);
    const long saves = game->saver.saves();
    store.values.clear();
    run(5000); // timers tick, nothing moves money
    EXPECT_EQ(game->saver.saves(), saves);
    EXPECT_TRUE(store.values.empty());
}

} // namespace
