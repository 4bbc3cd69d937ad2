// The game driven by an event loop, as the program is: a quit (the close box,
// a signal, the session's end) that comes while a handler waits at a point
// where pending events run stops that handler there. Nothing it would have done
// afterwards touches the money, the record or the history, and what the player
// is owed is paid once, from the state the game was in.
#include "GameFixture.h"
#include "RecordingHost.h"
#include "lifecycle/history/GameHistory.h"
#include "lifecycle/store/PlayerRecord.h"

#include <functional>
#include <string>

using namespace zandor;
using namespace zandor::test;
using namespace zandor::test::outcomes;

namespace {

// How the quit reaches the game: from outside, which stops the waiting handler
// first (a signal, the session's end), or as the close box's click, which the
// waiting handler's pending events run.
enum class Quit { FromOutside, CloseBox };

class LoopGame : public BasicGameWorld<VirtualClock, RecordingHost> {
public:
    static constexpr std::int32_t kStart = 10000;

    LoopGame()
    {
        scheduler.driveFromLoop([] {});
        store.values[{PlayerRecord::kGame, "player1", "bank"}] = std::to_string(kStart);
        store.values[{PlayerRecord::kGame, "player1", "amountinvested"}] = std::to_string(kStart);
        scheduler.run([this] { game->lifecycle.load(); });
        host.onClose = [this] { game->lifecycle.queryUnload(); };
        // Free spins with a wild on reel 2 that draws x3 (15 each), the reel-3
        // coin on 2, every outcome kept.
        random.whenEmpty = [this](int n) {
            return n == 22 ? kFreeWild5[static_cast<std::size_t>(stops_++ % 5)] : n == 25 ? 6 : 1 + (n == 2);
        };
    }

    // Turns the loop, moving the clock to each wake, until `at` holds between
    // two turns (at most two minutes of game time); false when it never did.
    bool turnUntil(const std::function<bool()>& at)
    {
        const std::int64_t end = clock.now() + 120000;
        while (!at()) {
            const std::int64_t wake = scheduler.nextWake();
            if (wake < 0 || wake > end)
                return false;
            if (wake > clock.now())
                clock.set(wake);
            scheduler.turn();
        }
        return true;
    }
    // The player presses bet picture k and the loop goes on with what is due
    // (the press comes back at the spin's first wait).
    void press(std::initializer_list<int> stops, int k = 1)
    {
        random.outcome(stops, 2, 1);
        scheduler.run([this, k] {
            g().c.pplay(k).mouseDown();
            g().c.pplay(k).mouseUp();
        });
    }
    // A handler waits where pending events run.
    bool waitsForEvents() const { return scheduler.busy() && !scheduler.holding(); }

    void quit(Quit how)
    {
        if (how == Quit::FromOutside)
            scheduler.interrupt([this] { game->lifecycle.endGame(); });
        else
            scheduler.run([this] { game->lifecycle.queryUnload(); });
        run(10000); // whatever would still run
    }
    std::int64_t saved(const char* key)
    {
        return std::stoll(store.readSetting(PlayerRecord::kGame, "player1", key));
    }
    std::deque<GameRecord> written()
    {
        std::deque<GameRecord> games;
        if (const auto text = history.read(1)) {
            EXPECT_TRUE(GameHistory::fromText(*text, games));
        }
        return games;
    }
    // After the end: nothing under way, no timer on, the record as the game holds it.
    void expectEnded()
    {
        EXPECT_FALSE(scheduler.busy());
        for (const auto& t : scheduler.timers())
            EXPECT_FALSE(t->enabled()) << t->name();
        EXPECT_EQ(saved("bank"), mod.bank);
        EXPECT_EQ(saved("bank"), saved("amountinvested") - saved("wager") + saved("total"));
    }

private:
    long stops_ = 0;
};

class QuitWhileWaitingTest : public ::testing::TestWithParam<Quit> {};

TEST_P(QuitWhileWaitingTest, AFreeSpinStoppedAtAnyWaitIsNotPaidOnTopOfTheSpinsOwed)
{
    // Plays into the feature until the third free spin's tick is under way,
    // then turns the loop `more` times, or to that spin's end (-1).
    auto third = [](LoopGame& g, long more) {
        g.playLines(25);
        g.random.outcome({1, 1, 1, 1, 7}, 2, 1); // three scatters and wilds: 125, ten free spins
        g.bet(1);
        const Timer& respin = g.g().t.Timerrespin;
        EXPECT_TRUE(g.turnUntil([&] { return g.st().FreeSpinsPlayed == 2 && respin.running(); }));
        long turns = 0;
        EXPECT_TRUE(g.turnUntil([&] { return turns == more || g.st().FreeSpinsPlayed == 3 || (++turns, false); }));
        return turns;
    };
    long turns = 0;
    {
        LoopGame whole;
        turns = third(whole, -1);
    }
    ASSERT_GT(turns, 5);
    for (long at = 0; at < turns; ++at) {
        LoopGame g;
        third(g, at);
        g.quit(GetParam());
        g.expectEnded();
        EXPECT_EQ(g.saved("bank"), LoopGame::kStart - 25 + 125 + 10 * 15) << at;
        EXPECT_EQ(g.saved("total"), 125 + 10 * 15) << at;
        const auto games = g.written();
        ASSERT_EQ(games.size(), 1U) << at;
        EXPECT_EQ(games[0].freeSpins.size(), 10U) << at;
        EXPECT_EQ(games[0].creditAfter, g.saved("bank")) << at;
    }
}

TEST_P(QuitWhileWaitingTest, APaidSpinWaitingAtItsRequestLeavesTheCreditAsBeforeTheBet)
{
    LoopGame g;
    g.playLines(25);
    g.press({1, 1, 1, 1, 7}); // three scatters and wilds; back at the spin's first point where pending events run
    ASSERT_TRUE(g.waitsForEvents());
    g.quit(GetParam());
    g.expectEnded();
    EXPECT_EQ(g.saved("bank"), LoopGame::kStart);
    EXPECT_EQ(g.saved("wager"), 0);
    EXPECT_TRUE(g.written().empty());
    EXPECT_EQ(g.st().FreeSpinMode, 0); // no feature began
}

TEST_P(QuitWhileWaitingTest, AtEveryWaitOfAPaidSpinEachCoinCountsOnceAndNothingRunsAfter)
{
    // The waits of a whole paid spin, counted on a game that is not ended.
    long waits = 0;
    {
        LoopGame whole;
        whole.playLines(25);
        whole.press({14, 21, 13, 17, 12}); // no win
        whole.turnUntil([&] {
            waits += whole.scheduler.busy();
            return !whole.scheduler.busy();
        });
    }
    ASSERT_GT(waits, 10);
    for (long at = 0; at < waits; ++at) {
        LoopGame g;
        g.playLines(25);
        g.press({14, 21, 13, 17, 12});
        long seen = 0;
        ASSERT_TRUE(g.turnUntil([&] { return seen++ == at; }));
        g.quit(GetParam());
        g.expectEnded();
        const auto wager = g.saved("wager");
        EXPECT_TRUE(wager == 0 || wager == 25) << at;
        EXPECT_EQ(g.saved("bank"), LoopGame::kStart - wager) << at; // the outcome wins nothing
        EXPECT_EQ(g.written().size(), wager ? 1U : 0U) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Quits, QuitWhileWaitingTest, ::testing::Values(Quit::FromOutside, Quit::CloseBox),
                         [](const auto& info) { return info.param == Quit::FromOutside ? "FromOutside" : "CloseBox"; });

} // namespace
