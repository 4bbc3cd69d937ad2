// The game history as the game tells it: twelve games played through the
// whole game (wins, losses, a free-spin feature with a retrigger, a jackpot, a
// won and a lost gamble), recalled newest first; what the end of the game
// settles (free spins played out, a jackpot paid, a gamble collected or lost);
// the awards the player is told of; no game for a spin refused, held back or
// thrown away; inserts between games; the history kept per slot, read back
// after a restart, set aside when damaged, and gone with a slot's deleted details.
#include "FeatureFixture.h"
#include "core/MemoryHistoryStore.h"
#include "engine/rules/ReelStrips.h"
#include "features/BallRun.h"
#include "features/rules/JackpotRules.h"

#include <algorithm>
#include <ostream>

using namespace zandor;
using namespace zandor::test;
using namespace zandor::test::outcomes;

namespace {

constexpr Stops kPays64{3, 1, 8, 4, 16};      // 25 lines at 1 coin: 64, a wild on reel 2
constexpr Stops kSymbol4Three{17, 10, 22, 2, 4}; // line 1: Symbol4 on reels 1 to 3 (100 per coin)

// The 15 symbols the reels show at these stops, by reel then row.
std::array<std::uint8_t, 15> symbolsAt(const Stops& s, bool free = false)
{
    std::array<std::uint8_t, 15> out{};
    for (int r = 1; r <= 5; ++r)
        for (int row = 1; row <= 3; ++row)
            out[(r - 1) * 3 + row - 1] = ReelStrips::atStop(r, s[r - 1], row, free).symbol;
    return out;
}

int countOf(const std::array<std::uint8_t, 15>& symbols, Symbol s)
{
    return static_cast<int>(std::count(symbols.begin(), symbols.end(), s));
}

class GameHistoryTest : public FeatureFixture {
protected:
    GameHistoryTest() { game->history.wallClock = [this] { return 1'700'000'000'000 + clock.now(); }; }
    GameHistory& gameHistory() { return game->history; }
    GambleControls& gc() { return g().c.gamble; }
    // The game settles, then the player waits a moment before the next action.
    void settle() { run(1000); }
    void gambleOn(Control& guess, int card)
    {
        g().c.doublebutton.mouseDown();
        g().c.doublebutton.mouseUp();
        ASSERT_TRUE(gc().pandouble.visible());
        random.push(card);
        guess.click();
    }

    MemoryHistoryStore& files = history;
};

TEST_F(GameHistoryTest, TwelveGamesAreRecalledTheLastTenNewestFirst)
{
    // 1, 2: a win and a loss that fall out of the last ten.
    spinAt(kPays64, 25);
    settle();
    spinAt(kNothing, 25);
    settle();

    // 3: a free-spin feature with a multiplier and a retrigger, collected.
    spinAt(kThreeScatters, 25);
    queueFree(kFreeWild5, 6); // x3
    ASSERT_TRUE(nextFreeSpin());
    queueFree(kFreeRetrigger, 15); // x2, more spins
    ASSERT_TRUE(nextFreeSpin());
    int freeSpins = 2;
    while (!g().c.takewin.visible()) {
        queueFree(kFreeNothing);
        ASSERT_TRUE(nextFreeSpin());
        ++freeSpins;
    }
    const std::int32_t featureTotal = st().FeatureWin;
    g().c.takewin.click();
    const std::int32_t afterFeature = mod.bank;
    settle();

    // 4: a jackpot: the ball stops on station 7 (major).
    const std::int32_t beforeJackpot = mod.bank;
    const auto majorsWon = mod.majorwon;
    queue(kBells, 1, 1);
    random.push({10, 7});
    bet(1);
    untilJackpotPaid();
    ASSERT_EQ(mod.majorwon, majorsWon + 1);
    const std::int32_t jackpotPaid = mod.bank - beforeJackpot + 25;
    settle();

    // 5: a win doubled on red (hearts) and collected; 6: a win lost on spades (hearts drawn).
    spinAt(kPays64, 25);
    settle();
    gambleOn(gc().betred, 1);
    gc().cancelbet.click();
    ASSERT_FALSE(game->gamble.open());
    settle();
    spinAt(kPays64, 25);
    settle();
    gambleOn(gc().suitbet(4), 1);
    ASSERT_FALSE(game->gamble.open());
    settle();

    // 7..12: line wins at other bets and line counts, and losses.
    spinAt(kSymbol4Three, 1, 2); // 2 coins a line on 1 line
    settle();
    spinAt(kNothing, 5, 3);
    settle();
    spinAt(kSymbol4Three, 10, 1);
    settle();
    spinAt(kNothing, 25, 1);
    settle();
    spinAt(kPays64, 25, 4); // 5 coins a line
    settle();
    spinAt(kNothing, 15, 1);
    settle();
    EXPECT_EQ(mod.games, 12);

    const auto last = gameHistory().recent();
    ASSERT_EQ(last.size(), 10u);
    EXPECT_EQ(gameHistory().games().size(), 12u);

    struct Expect {
        Stops stops;
        int lines, coins, win;
    };
    // Newest first.
    const Expect plain[] = {{kNothing, 15, 1, 0}, {kPays64, 25, 5, 320}, {kNothing, 25, 1, 0},
                            {kSymbol4Three, 10, 1, 100}, {kNothing, 5, 3, 0}, {kSymbol4Three, 1, 2, 200}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("game " + std::to_string(12 - i));
        const GameRecord& g = last[i];
        EXPECT_EQ(g.spin.symbols, symbolsAt(plain[i].stops));
        EXPECT_EQ(g.lines, plain[i].lines);
        EXPECT_EQ(g.coinsPerLine, plain[i].coins);
        EXPECT_EQ(g.bet(), plain[i].lines * plain[i].coins);
        EXPECT_EQ(g.spin.win, plain[i].win);
        EXPECT_EQ(g.creditAfter, g.creditBefore - g.bet() + g.spin.win);
        EXPECT_TRUE(g.freeSpins.empty());
        EXPECT_EQ(g.jackpotTier, -1);
        EXPECT_TRUE(g.gamble.empty());
        if (i < 5) {
            EXPECT_GT(g.time, last[i + 1].time);
        }
    }
    // The winning line of the 200 game: line 1, Symbol4 on reels 1 to 3.
    ASSERT_EQ(last[5].spin.lines.size(), 1u);
    EXPECT_EQ(last[5].spin.lines[0], (SpinRecord::Line{1, Symbol4, 3, 200}));

    // The lost gamble: the win staked, hearts drawn against spades, nothing back.
    const GameRecord& lost = last[6];
    EXPECT_EQ(lost.spin.win, 64);
    EXPECT_EQ(lost.gambleStake, 64);
    ASSERT_EQ(lost.gamble.size(), 1u);
    EXPECT_EQ(lost.gamble[0], (GambleCard{'S', 4, 1, false, 0}));
    EXPECT_EQ(lost.gambleCollected, 0);
    EXPECT_EQ(lost.creditAfter, lost.creditBefore - 25);

    // The won gamble: red on hearts doubles the 64, collected.
    const GameRecord& won = last[7];
    ASSERT_EQ(won.gamble.size(), 1u);
    EXPECT_EQ(won.gamble[0], (GambleCard{'R', 0, 1, true, 128}));
    EXPECT_EQ(won.gambleCollected, 128);
    EXPECT_EQ(won.creditAfter, won.creditBefore - 25 + 128);

    // The jackpot: three bells, the major pool paid.
    const GameRecord& jackpot = last[8];
    EXPECT_EQ(jackpot.spin.symbols, symbolsAt(kBells));
    EXPECT_EQ(countOf(jackpot.spin.symbols, Bell), 3);
    EXPECT_EQ(jackpot.jackpotTier, JackpotRules::Major);
    EXPECT_EQ(jackpot.jackpot, jackpotPaid);
    EXPECT_GT(jackpot.jackpot, 0);
    EXPECT_EQ(jackpot.creditAfter, jackpot.creditBefore - 25 + jackpot.jackpot);

    // The feature: the triggering spin, each free spin with its multiplier, the retrigger, the take-win.
    const GameRecord& feature = last[9];
    EXPECT_EQ(feature.spin.symbols, symbolsAt(kThreeScatters));
    EXPECT_EQ(countOf(feature.spin.symbols, Scatter) + countOf(feature.spin.symbols, Wild), 3);
    EXPECT_EQ(feature.spin.win, 125);
    EXPECT_EQ(feature.spin.awarded, 10);
    ASSERT_EQ(static_cast<int>(feature.freeSpins.size()), freeSpins);
    EXPECT_EQ(feature.freeSpins[0].symbols, symbolsAt(kFreeWild5, true));
    EXPECT_EQ(feature.freeSpins[0].multiplier, 3);
    EXPECT_EQ(feature.freeSpins[0].win, 15);
    EXPECT_EQ(feature.freeSpins[1].multiplier, 2);
    EXPECT_EQ(feature.freeSpins[1].win, 250);
    EXPECT_EQ(feature.freeSpins[1].awarded, 11);
    EXPECT_EQ(freeSpins, 10 + feature.freeSpins[1].awarded);
    EXPECT_EQ(feature.takeWin, featureTotal);
    EXPECT_EQ(feature.featureWin(), featureTotal);
    EXPECT_EQ(feature.creditAfter, afterFeature);

    // What is stored is what is recalled, and a restarted game reads it back.
    std::deque<GameRecord> stored;
    ASSERT_TRUE(GameHistory::fromText(files.texts.at(1), stored));
    EXPECT_EQ(std::vector<GameRecord>(stored.begin(), stored.begin() + 10), last);
    GameWorld restarted;
    restarted.history.texts = files.texts;
    EXPECT_EQ(restarted.game->history.recent(), last);
}

TEST_F(GameHistoryTest, EachInsertIsAnEntryOfItsOwnAndARefusedSpinIsNoGame)
{
    mod.bank = 0;
    g().c.coinsin.mouseDown(); // the coins go in with the ticks that follow
    g().c.coinsin.mouseUp();
    run(3000);
    const std::int32_t coins = mod.amountinvested;
    ASSERT_GT(coins, 0);
    ASSERT_EQ(gameHistory().games().size(), 1u);
    const GameRecord first = gameHistory().games()[0];
    EXPECT_TRUE(first.isInsert());
    EXPECT_EQ(first.coinsIn, coins);
    EXPECT_EQ(first.creditBefore, 0);
    EXPECT_EQ(first.creditAfter, coins);
    st().LinesPlayed = 25;
    bet(6); // 500 a spin: more than the credit, refused
    settle();
    EXPECT_EQ(gameHistory().games().size(), 1u);

    g().c.notes.mouseDown(); // the notes at once
    g().c.notes.mouseUp();
    const std::int32_t notes = mod.amountinvested - coins;
    ASSERT_GT(notes, 0);
    ASSERT_EQ(gameHistory().games().size(), 2u);
    EXPECT_TRUE(gameHistory().games()[0].isInsert());
    EXPECT_EQ(gameHistory().games()[0].coinsIn, notes);
    EXPECT_EQ(gameHistory().games()[0].creditBefore, coins);
    EXPECT_EQ(gameHistory().games()[0].creditAfter, coins + notes);

    spinAt(kPays64, 25);
    ASSERT_EQ(gameHistory().games().size(), 3u);
    const GameRecord game = gameHistory().games()[0];
    EXPECT_FALSE(game.isInsert());
    EXPECT_EQ(game.coinsIn, 0); // told apart, not folded into the game
    EXPECT_EQ(game.creditBefore, coins + notes);
    // Notes put in after the game are an entry of their own; the game keeps its own credit.
    settle();
    g().c.notes.mouseDown();
    g().c.notes.mouseUp();
    ASSERT_EQ(gameHistory().games().size(), 4u);
    EXPECT_TRUE(gameHistory().games()[0].isInsert());
    EXPECT_EQ(gameHistory().games()[1].creditAfter, coins + notes - 25 + 64);
    EXPECT_EQ(gameHistory().games()[0].creditAfter, mod.bank);

    // Kept and read back as they were.
    std::deque<GameRecord> stored;
    ASSERT_TRUE(GameHistory::fromText(files.texts.at(1), stored));
    EXPECT_EQ(stored, gameHistory().games());
}

TEST_F(GameHistoryTest, AGambleLeftOpenWhenTheGameEndsIsRecordedAsCollectedThen)
{
    spinAt(kPays64, 25);
    settle();
    g().c.doublebutton.mouseDown();
    g().c.doublebutton.mouseUp();
    ASSERT_TRUE(gc().pandouble.visible());
    ASSERT_EQ(gameHistory().games()[0].gambleCollected, -1); // on the gamble screen
    const std::int32_t before = mod.bank;
    game->lifecycle.endGame();
    const GameRecord& g = gameHistory().games()[0];
    EXPECT_EQ(g.gambleStake, 64);
    EXPECT_EQ(g.gambleCollected, 64);
    EXPECT_TRUE(g.collectedAtExit);
    EXPECT_EQ(mod.bank, before + 64);
    EXPECT_EQ(g.creditAfter, mod.bank);
    std::deque<GameRecord> stored;
    ASSERT_TRUE(GameHistory::fromText(files.texts.at(1), stored));
    EXPECT_TRUE(stored[0].collectedAtExit);
    EXPECT_EQ(stored[0].gambleCollected, 64);
}

// Every entry adds up (credit before, inserts, bet and what was won give the
// credit after) and begins where the one before it ended. For games without a
// feature or a jackpot, as these are.
void expectAddsUp(const std::deque<GameRecord>& newestFirst)
{
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i) + ": " + newestFirst[i].toLine());
        const GameRecord& g = newestFirst[i];
        if (g.isInsert()) {
            EXPECT_EQ(g.creditBefore + g.coinsIn, g.creditAfter);
        } else {
            const std::int32_t gamble = g.gambleStake > 0 ? g.gambleCollected - g.gambleStake : 0;
            EXPECT_EQ(g.creditBefore + g.coinsIn - g.bet() + g.spin.win + gamble, g.creditAfter);
        }
        if (i + 1 < newestFirst.size()) {
            EXPECT_EQ(g.creditBefore, newestFirst[i + 1].creditAfter);
        }
    }
}

TEST_F(GameHistoryTest, NotesInsertedWhileAWinRollsUpOrAGambleIsOpenLeaveEveryLineAddingUp)
{
    mod.bank = 99'900;
    mod.winroll = 1; // the win counts up into the credit after the spin
    spinAt(kPays64, 25);
    ASSERT_TRUE(g().t.Timerwincounter.enabled());
    g().c.notes.mouseDown(); // while the win still rolls up
    g().c.notes.mouseUp();
    for (int i = 0; i < 60 && g().t.Timerwincounter.enabled(); ++i)
        settle();
    ASSERT_FALSE(g().t.Timerwincounter.enabled());
    ASSERT_EQ(gameHistory().games().size(), 2u);
    expectAddsUp(gameHistory().games());
    EXPECT_EQ(gameHistory().games()[0].creditAfter, mod.bank);

    spinAt(kPays64, 25);
    settle();
    g().c.doublebutton.mouseDown();
    g().c.doublebutton.mouseUp();
    ASSERT_TRUE(gc().pandouble.visible());
    g().c.notes.mouseDown(); // with the gamble open
    g().c.notes.mouseUp();
    random.push(1); // hearts: red wins
    gc().betred.click();
    g().c.notes.mouseDown(); // the doubled stake still open
    g().c.notes.mouseUp();
    gc().cancelbet.click(); // collected
    ASSERT_FALSE(game->gamble.open());
    settle();
    ASSERT_EQ(gameHistory().games().size(), 5u); // two games, each followed by its inserts
    expectAddsUp(gameHistory().games());
    EXPECT_EQ(gameHistory().games()[0].creditAfter, mod.bank);
    std::deque<GameRecord> stored;
    ASSERT_TRUE(GameHistory::fromText(files.texts.at(1), stored));
    EXPECT_EQ(stored, gameHistory().games());
}

TEST_F(GameHistoryTest, AnEndWithNothingPlayedLeavesTheHistoryAsItWas)
{
    // The last game ended on a credit the record never saw (its save failed).
    const std::string kept = "zandor-history 1\nt=1 l=25 c=1 cb=7000 in=0 ca=6975 s=111111111111111:0:1:0:0:\n";
    files.texts[1] = kept;
    mod.bank = 5000;
    game->lifecycle.endGame();
    EXPECT_EQ(files.texts.at(1), kept);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GameHistoryTest, OnlyTheLastThousandGamesAreKept)
{
    std::deque<GameRecord> many(GameHistory::kKept, GameRecord{});
    for (std::size_t i = 0; i < many.size(); ++i) {
        many[i].time = static_cast<std::int64_t>(many.size() - i);
        many[i].lines = 1;
        many[i].coinsPerLine = 1;
        many[i].spin.symbols.fill(1);
    }
    files.texts[1] = GameHistory::toText(many);
    spinAt(kNothing, 25);
    const auto& games = gameHistory().games();
    ASSERT_EQ(games.size(), GameHistory::kKept);
    EXPECT_EQ(games[0].spin.symbols, symbolsAt(kNothing));
    EXPECT_EQ(games[1].time, many[0].time);
    EXPECT_EQ(games.back().time, many[many.size() - 2].time); // the oldest went
}

TEST_F(GameHistoryTest, EachSlotHasItsOwnHistoryAndDeletingDetailsRemovesIt)
{
    spinAt(kPays64, 25);
    settle();
    ASSERT_EQ(files.texts.count(1), 1u);
    files.texts[2] = files.texts[1];

    // Deleting slot 1's details in the options window: its history goes, slot 2's stays.
    dialogs.answer = true;
    g().c.btnoptions.mouseDown();
    g().c.btnoptions.mouseUp();
    game->options.c.Btndeletedetails.click();
    EXPECT_EQ(files.texts.count(1), 0u);
    EXPECT_EQ(files.texts.count(2), 1u);
    EXPECT_TRUE(gameHistory().games().empty());

    mod.PlayerSlot = "2";
    EXPECT_EQ(gameHistory().slot(), 1); // not looked at since
    EXPECT_EQ(gameHistory().games().size(), 1u);
    EXPECT_EQ(gameHistory().slot(), 2);
}

TEST_F(GameHistoryTest, ASpinHeldBackByTheOptionsWindowDeletingTheSlotRecordsNothing)
{
    spinAt(kPays64, 25);
    settle();
    ASSERT_EQ(files.texts.count(1), 1u);

    // Where the spin request lets events run, the options window opens and
    // deletes this slot's details; the request then holds the spin back.
    dialogs.answer = true;
    bool deleted = false;
    probeEveryDoEvents([&] {
        if (deleted)
            return;
        deleted = true;
        g().c.btnoptions.mouseDown();
        g().c.btnoptions.mouseUp();
        game->options.c.Btndeletedetails.click();
    });
    spinAt(kNothing, 25);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(mod.games, 0); // the deleted record counts no game, and none was played
    EXPECT_FALSE(game->spin.underWay());
    EXPECT_TRUE(gameHistory().games().empty());
    EXPECT_EQ(files.texts.count(1), 0u);
}

TEST_F(GameHistoryTest, AnOutcomeThePayoutControlThrowsAwayIsNoGame)
{
    const std::int32_t before = mod.bank;
    st().LinesPlayed = 25;
    queue(kThreeScatters, 2); // a big outcome: the payout draw 2 throws it away
    queue(kNothing);
    bet(1);
    settle();
    ASSERT_EQ(mod.games, 1);
    ASSERT_EQ(gameHistory().games().size(), 1u);
    const GameRecord& g = gameHistory().games()[0];
    EXPECT_EQ(g.spin.symbols, symbolsAt(kNothing));
    EXPECT_EQ(g.spin.scatters, 0);
    EXPECT_EQ(g.spin.awarded, 0);
    EXPECT_EQ(g.creditBefore, before);
    EXPECT_EQ(g.creditAfter, before - 25);
    EXPECT_EQ(st().FreeSpinMode, 0);
    EXPECT_TRUE(game->window.c.pplay(1).enabled());
}

struct Trigger {
    const char* name;
    Stops stops;
    int awarded; // the free spins the player is told of
};

void PrintTo(const Trigger& t, std::ostream* os) { *os << t.name; }

class TriggerAward : public GameHistoryTest, public ::testing::WithParamInterface<Trigger> {
};

TEST_P(TriggerAward, IsRecordedAsThePlayerIsToldOfIt)
{
    spinAt(GetParam().stops, 25);
    for (int ms = 0; ms < 10000 && !g().c.spinsleft.visible(); ms += 100)
        run(100);
    ASSERT_TRUE(g().c.spinsleft.visible());
    EXPECT_EQ(g().c.spinsleft.text(), std::to_string(GetParam().awarded));
    ASSERT_EQ(gameHistory().games().size(), 1u);
    const GameRecord& g = gameHistory().games()[0];
    EXPECT_EQ(g.spin.awarded, GetParam().awarded);
    EXPECT_EQ(g.spin.symbols, symbolsAt(GetParam().stops));
    EXPECT_EQ(g.spin.win, st().FeatureWin); // the triggering spin's win opens the feature's total
    EXPECT_TRUE(g.freeSpins.empty());
    EXPECT_EQ(st().FreeSpinMode, -1);
}

INSTANTIATE_TEST_SUITE_P(Paid, TriggerAward,
                         ::testing::Values(Trigger{"Three", kThreeScatters, 10}, Trigger{"Four", kFourScatters, 15},
                                           Trigger{"Five", kFiveScatters, 20}),
                         [](const ::testing::TestParamInfo<Trigger>& info) { return std::string(info.param.name); });

TEST_F(GameHistoryTest, AQuitDuringFreeSpinsRecordsTheSpinsItPlaysOut)
{
    const std::int32_t before = mod.bank;
    spinAt(kThreeScatters, 25); // 125, ten free spins to come
    queueFree(kFreeWin15);
    ASSERT_TRUE(nextFreeSpin()); // one of them on screen
    ASSERT_EQ(gameHistory().games()[0].freeSpins.size(), 1u);

    // The end plays the other nine at once: a retrigger at x2 first (eleven
    // more), then nothing.
    queueFree(kFreeRetrigger, 15);
    for (int i = 0; i < 8 + 11; ++i)
        queueFree(kFreeNothing);
    game->lifecycle.endGame();
    EXPECT_EQ(random.left(), 0u);

    const GameRecord& g = gameHistory().games()[0];
    ASSERT_EQ(g.freeSpins.size(), 1u + 9 + 11);
    EXPECT_EQ(g.freeSpins[0].win, 15);
    EXPECT_EQ(g.freeSpins[1].symbols, symbolsAt(kFreeRetrigger, true));
    EXPECT_EQ(g.freeSpins[1].multiplier, 2);
    EXPECT_EQ(g.freeSpins[1].win, 250);
    EXPECT_EQ(g.freeSpins[1].awarded, 11);
    for (std::size_t i = 2; i < g.freeSpins.size(); ++i) {
        EXPECT_EQ(g.freeSpins[i].symbols, symbolsAt(kFreeNothing, true)) << i;
        EXPECT_EQ(g.freeSpins[i].win, 0) << i;
        EXPECT_EQ(g.freeSpins[i].multiplier, 2) << i;
    }
    EXPECT_EQ(g.featureWin(), 125 + 15 + 250);
    EXPECT_EQ(mod.bank, before - 25 + 125 + 15 + 250);
    EXPECT_EQ(g.creditAfter, mod.bank);
    EXPECT_FALSE(game->window.t.Timerrespin.enabled());
    std::deque<GameRecord> stored;
    ASSERT_TRUE(GameHistory::fromText(files.texts.at(1), stored));
    EXPECT_EQ(stored[0], g);
}

TEST_F(GameHistoryTest, AJackpotThatTheEndPaysIsRecorded)
{
    const std::int32_t before = mod.bank;
    queue(kBells, 1, 1);
    random.push({10, 7}); // the ball stops on the major
    bet(1);
    for (int ms = 0; ms < 60000 && game->ball.stage() != BallRun::Stage::Stopped; ms += 100)
        run(100);
    ASSERT_EQ(game->ball.stage(), BallRun::Stage::Stopped); // shown, not yet paid
    ASSERT_EQ(gameHistory().games()[0].jackpotTier, -1);
    game->lifecycle.endGame();
    EXPECT_FALSE(game->jackpots.running());
    const GameRecord& g = gameHistory().games()[0];
    EXPECT_EQ(g.jackpotTier, JackpotRules::Major);
    EXPECT_GT(g.jackpot, 0);
    EXPECT_EQ(mod.bank, before - 25 + g.jackpot);
    EXPECT_EQ(g.creditAfter, mod.bank);
}

struct CardAtTheEnd {
    const char* name;
    int card; // red is guessed
    bool won;
};

void PrintTo(const CardAtTheEnd& c, std::ostream* os) { *os << c.name; }

class QuitDuringAReveal : public GameHistoryTest, public ::testing::WithParamInterface<CardAtTheEnd> {
};

TEST_P(QuitDuringAReveal, TheCardDrawnDecidesHowTheGambleEnded)
{
    spinAt(kPays64, 25);
    settle();
    const std::int32_t afterSpin = mod.bank;
    g().c.doublebutton.mouseDown();
    g().c.doublebutton.mouseUp();
    ASSERT_TRUE(gc().pandouble.visible());
    // The game is closed at the first point the reveal lets events run.
    const int drawn = random.draws();
    bool ended = false;
    probeEveryDoEvents([&] {
        if (!ended && random.draws() > drawn) {
            ended = true;
            game->lifecycle.endGame();
        }
    });
    random.push(GetParam().card);
    gc().betred.click();
    ASSERT_TRUE(ended);
    EXPECT_FALSE(game->gamble.open());

    const bool won = GetParam().won;
    const GameRecord& g = gameHistory().games()[0];
    EXPECT_EQ(g.gambleStake, 64);
    ASSERT_EQ(g.gamble.size(), 1u);
    EXPECT_EQ(g.gamble[0], (GambleCard{'R', 0, static_cast<std::int16_t>(GetParam().card), won, won ? 128 : 0}));
    EXPECT_EQ(g.gambleCollected, won ? 128 : 0);
    EXPECT_EQ(g.collectedAtExit, won);
    EXPECT_EQ(mod.bank, afterSpin + (won ? 64 : -64));
    EXPECT_EQ(g.creditAfter, mod.bank);
}

INSTANTIATE_TEST_SUITE_P(Cards, QuitDuringAReveal,
                         ::testing::Values(CardAtTheEnd{"HeartsWins", 1, true}, CardAtTheEnd{"ClubsLoses", 2, false}),
                         [](const ::testing::TestParamInfo<CardAtTheEnd>& info) { return std::string(info.param.name); });

TEST_F(GameHistoryTest, ThePressThatBeganTheCoinsKeepsThemAllAndEachInsertBetweenGamesIsItsOwn)
{
    mod.bank = 100;
    g().c.coinsin.mouseDown();
    g().c.coinsin.mouseUp();
    run(500); // some coins in
    ASSERT_GT(mod.amountinvested, 0);
    g().c.coinsin.mouseDown(); // a press while they run adds nothing
    g().c.coinsin.mouseUp();
    run(3000);
    ASSERT_FALSE(g().t.tmrcoins.enabled());
    ASSERT_EQ(gameHistory().games().size(), 1u);
    EXPECT_EQ(gameHistory().games()[0].coinsIn, 350);
    EXPECT_EQ(gameHistory().games()[0].creditBefore, 100);
    EXPECT_EQ(gameHistory().games()[0].creditAfter, 450);

    spinAt(kNothing, 25);
    settle();
    g().c.notes.mouseDown();
    g().c.notes.mouseUp();
    g().c.coinsin.mouseDown();
    g().c.coinsin.mouseUp();
    run(3000);
    const auto& all = gameHistory().games();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(all[0].isInsert());
    EXPECT_EQ(all[0].coinsIn, 350);
    EXPECT_EQ(all[0].creditBefore, 425 + 5000);
    EXPECT_TRUE(all[1].isInsert());
    EXPECT_EQ(all[1].coinsIn, 5000);
    EXPECT_EQ(all[1].creditBefore, 425);
    EXPECT_FALSE(all[2].isInsert());
    EXPECT_EQ(all[2].creditBefore, 450);
    EXPECT_EQ(all[2].creditAfter, 425);
    EXPECT_EQ(all[0].creditAfter, mod.bank);
    EXPECT_EQ(mod.bank, 425 + 5000 + 350);
}

TEST_F(GameHistoryTest, ADamagedHistoryIsSetAsideAndTheGamePlaysOn)
{
    for (const char* damaged : {"zandor-history 1\nt=1 l=25 c=1 s=zz\n", "not a history", "zandor-history 1\nt=5"}) {
        SCOPED_TRACE(damaged);
        files.texts[3] = damaged;
        files.setAsideTexts.clear();
        mod.PlayerSlot = "1";
        gameHistory().games();
        mod.PlayerSlot = "3";
        spinAt(kNothing, 25);
        settle();
        EXPECT_EQ(files.setAsideTexts[3], damaged);
        ASSERT_EQ(gameHistory().games().size(), 1u);
        std::deque<GameRecord> stored;
        EXPECT_TRUE(GameHistory::fromText(files.texts.at(3), stored));
        EXPECT_EQ(stored.size(), 1u);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST(GameRecordText, RoundTripsEveryPartAndRefusesWhatIsNotARecord)
{
    GameRecord r;
    r.time = 1'765'000'000'123;
    r.lines = 25;
    r.coinsPerLine = 20;
    r.creditBefore = 123456;
    r.coinsIn = 5000;
    r.creditAfter = -3; // whatever the game had
    r.spin.symbols = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2};
    r.spin.win = 2500;
    r.spin.scatters = 3;
    r.spin.awarded = 10;
    r.spin.lines = {{1, 4, 4, 2000}, {25, 11, 5, 500}};
    SpinRecord f = r.spin;
    f.multiplier = 10;
    f.lines.clear();
    r.freeSpins = {f, f};
    r.jackpotTier = 2;
    r.jackpot = 2000000;
    r.gambleStake = 2500;
    r.gamble = {{'R', 0, 3, true, 5000}, {'S', 2, 4, false, 0}};
    r.gambleCollected = 0;
    r.takeWin = 7777;
    r.collectedAtExit = true;
    EXPECT_EQ(GameRecord::fromLine(r.toLine()), r);
    GameRecord insert; // coins put in between games
    insert.time = 5;
    insert.creditBefore = 20;
    insert.coinsIn = 500;
    insert.creditAfter = 520;
    ASSERT_TRUE(insert.isInsert());
    EXPECT_EQ(GameRecord::fromLine(insert.toLine()), insert);
    GameRecord plain;
    plain.lines = 1;
    plain.coinsPerLine = 1;
    plain.spin.symbols.fill(13);
    EXPECT_EQ(GameRecord::fromLine(plain.toLine()), plain);

    const std::string good = r.toLine();
    for (const std::string& bad : {std::string(), good.substr(0, good.size() / 2), good + " j=3:1", good + " g=X:1:1:1",
                                  good + " zz", std::string("t=1 l=0 c=1 s=") + "111111111111111:0:1:0:0:",
                                  std::string("t=1 cb=0 ca=0"), std::string("t=1 in=5 tw=3"), good + " gx=0"}) {
        EXPECT_FALSE(GameRecord::fromLine(bad).has_value()) << bad;
    }
    EXPECT_TRUE(GameRecord::fromLine(good + " later=1").has_value()); // a later program's key is passed over
}

} // namespace
