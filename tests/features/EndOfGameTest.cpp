// Ending the game in the middle of a free-spin feature or a mystery jackpot: at
// every point where the player's exit can reach the game (wherever pending events
// run, every blocking pause and shown frame, and between events), the saved
// record holds everything the player is owed, each coin once, and the game
// history's last game (its free spins, jackpot and credit) holds the same.
#include "FeatureFixture.h"
#include "RecordingHost.h"
#include "lifecycle/history/GameHistory.h"
#include "lifecycle/store/PlayerRecord.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>

using namespace zandor;
using namespace zandor::test;
using namespace zandor::test::outcomes;

namespace {

// Thrown through the game once it has ended, so that nothing runs after the end.
struct Ended {};

// A game over a store it has loaded, played to the end of a scenario unless the
// player ends it at point number `endAt` (-1: never). Once ended, nothing more of
// the game runs, unless `goOn`: then the handler the end interrupted runs to its
// end (the timers stay halted).
class EndedGame : public BasicGameWorld<SteppingClock, RecordingHost> {
public:
    static constexpr std::int32_t kStart = 10000;

    explicit EndedGame(long endAt, bool goOn = false) : endAt_(endAt), goOn_(goOn)
    {
        // The player's saved record: the coins put in, nothing played yet.
        store.values[{PlayerRecord::kGame, "player1", "bank"}] = std::to_string(kStart);
        store.values[{PlayerRecord::kGame, "player1", "amountinvested"}] = std::to_string(kStart);
        game->lifecycle.load();
        // Asking the window to close raises its close event, which ends the game again.
        host.onClose = [this] { game->lifecycle.queryUnload(); };
        clock.onStep = [this] { point(); };
        clock.onInput = [this] { point(); };
        // After the scripted paid spin: free spins with a wild on reel 2 that draws
        // x3 (15 each), the reel-3 coin on 2, every outcome kept, the ball on 7.
        random.whenEmpty = [this](int n) {
            switch (n) {
            case 22: return kFreeWild5[static_cast<std::size_t>(stopsDrawn_++ % 5)];
            case 25: return 6;
            case 16: return 7;
            default: return 1 + (n == 2);
            }
        };
    }

    // Plays the scenario; true when the player ended the game in it.
    bool play(const std::function<void(EndedGame&)>& scenario)
    {
        try {
            scenario(*this);
        } catch (const Ended&) {
            return true;
        } catch (const HandlerStopped&) {
            return true; // the end stopped the handler the scenario pressed
        }
        return ended_;
    }
    // Lets game time pass at the top level, 100 ms at a time, while `more` holds
    // and the game has not ended.
    void runWhile(const std::function<bool()>& more)
    {
        for (int ms = 0; ms < 120000 && more() && !ended_; ms += 100) {
            point();
            scheduler.runFor(100, [this](std::int64_t t) { clock.set(t); });
        }
    }
    void bet() { BasicGameWorld::bet(1); }
    std::int64_t saved(const char* key)
    {
        const bool pool = std::string(key) == "grand" || std::string(key) == "major" || std::string(key) == "minor";
        return std::stoll(store.readSetting(pool ? PlayerRecord::kPools : PlayerRecord::kGame, "player1", key));
    }

    long points() const { return points_; }
    // The games of slot 1's history as it was last written, newest first.
    std::deque<GameRecord> written()
    {
        std::deque<GameRecord> games;
        const auto text = history.read(1);
        if (text) {
            EXPECT_TRUE(GameHistory::fromText(*text, games));
        }
        return games;
    }
    // Runs at the first point after the paid spin's stops are drawn.
    std::function<void()> onDrawn;

private:
    void point()
    {
        if (onDrawn && random.draws() >= 6) {
            onDrawn();
            onDrawn = nullptr;
        }
        if (ended_)
            return;
        if (points_++ == endAt_) {
            ended_ = true;
            game->lifecycle.endGame();
            if (!goOn_)
                throw Ended{};
        }
    }

    long endAt_;
    bool goOn_;
    long points_ = 0;
    bool ended_ = false;
    long stopsDrawn_ = 0;
};

struct Scenario {
    const char* name;
    std::function<void(EndedGame&)> play;
    // Paid once the spin's outcome stands: its win, the feature total, the jackpot.
    std::int32_t owed;
    std::int32_t total; // counted in the statistic
    int majorWon;
    std::size_t freeSpins; // played in the feature
};

void PrintTo(const Scenario& c, std::ostream* os) { *os << c.name; }

void feature(EndedGame& g)
{
    g.random.outcome({1, 1, 1, 1, 7}, 2, 1); // three scatters and wilds: 125, ten free spins
    g.bet();
    g.runWhile([&] { return !g.game->window.c.takewin.visible(); });
    g.game->window.c.takewin.click();
}

void jackpot(EndedGame& g)
{
    g.random.outcome({6, 14, 4, 1, 1}, 1, 1); // three counting bells
    g.bet();
    g.runWhile([&] { return g.game->jackpots.running(); });
}

// Both from one spin (the drawn outcome is made to count three scatters). No
// outcome of the strips brings both: the reels showing the three bells show no
// scatter or wild, and reels 4 and 5 show one at most each. The case stands for
// the settlement that pays a jackpot and starts the feature together, which the
// game still handles whole.
void both(EndedGame& g)
{
    g.onDrawn = [&g] { g.game->window.st.ScatterCount = 3; };
    g.random.outcome({6, 14, 4, 1, 1}, 1, 1);
    g.bet();
    g.runWhile([&] { return !g.game->window.c.takewin.visible(); });
    g.game->window.c.takewin.click();
}

class EndOfGameTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(EndOfGameTest, TheSavedRecordHoldsEverythingOwedAtEveryPointOfTheGame)
{
    const Scenario& s = GetParam();
    long points = 0;
    {
        EndedGame whole(-1);
        ASSERT_FALSE(whole.play(s.play));
        EXPECT_EQ(whole.mod.bank, EndedGame::kStart - 25 + s.owed);
        EXPECT_EQ(whole.mod.total, s.total);
        points = whole.points();
    }
    ASSERT_GT(points, 300);
    int settled = 0;
    for (long at = 0; at < points; ++at) {
        EndedGame g(at);
        ASSERT_TRUE(g.play(s.play)) << at;
        const auto bank = g.saved("bank"), wager = g.saved("wager"), total = g.saved("total");
        const auto majorWon = g.saved("majorwon");
        // Each coin once: what came in, less what was bet, plus what was won.
        ASSERT_EQ(bank, g.saved("amountinvested") - wager + total + majorWon * 200000) << "ended at point " << at;
        const auto& st = g.game->window.st;
        ASSERT_EQ(st.WinOwed + st.FeatureWin, 0) << at;
        ASSERT_EQ(g.game->freeSpins.spinsOwed(), 0) << at;
        ASSERT_FALSE(g.game->jackpots.running()) << at;
        const auto written = g.written();
        if (wager == 0) { // ended before the spin was settled: nothing owed
            ASSERT_EQ(bank, EndedGame::kStart) << at;
            ASSERT_TRUE(written.empty()) << at;
            continue;
        }
        // Ended once the outcome stood: the whole feature and jackpot are paid.
        ++settled;
        ASSERT_EQ(wager, 25) << at;
        ASSERT_EQ(bank, EndedGame::kStart - 25 + s.owed) << "ended at point " << at;
        ASSERT_EQ(total, s.total) << at;
        ASSERT_EQ(majorWon, s.majorWon) << at;
        if (s.majorWon) {
            ASSERT_EQ(g.saved("major"), 200000) << at;
        }
        // The history's game: every free spin of the feature, played on screen
        // or out at the end, the jackpot, and the credit the record was saved with.
        ASSERT_EQ(written.size(), 1u) << at;
        const GameRecord& r = written[0];
        ASSERT_EQ(r.freeSpins.size(), s.freeSpins) << at;
        ASSERT_EQ(r.featureWin(), s.freeSpins > 0 ? s.total : 0) << at;
        ASSERT_EQ(r.jackpotTier, s.majorWon ? JackpotRules::Major : -1) << at;
        ASSERT_EQ(r.creditBefore, EndedGame::kStart) << at;
        ASSERT_EQ(r.creditAfter, bank) << "ended at point " << at;
    }
    EXPECT_GT(settled, points / 2);
}

// The end's own close event may come after the handler it interrupted has run
// to its end; it saves again, and still no coin counts twice.
TEST_P(EndOfGameTest, ASecondEndAfterTheInterruptedHandlerStillCountsEachCoinOnce)
{
    const Scenario& s = GetParam();
    long points = 0;
    {
        EndedGame whole(-1);
        whole.play(s.play);
        points = whole.points();
    }
    for (long at = 0; at < points; ++at) {
        EndedGame g(at, true);
        ASSERT_TRUE(g.play(s.play)) << at;
        g.scheduler.interrupt([&] { g.game->lifecycle.queryUnload(); });
        const auto bank = g.saved("bank");
        ASSERT_EQ(bank, g.saved("amountinvested") - g.saved("wager") + g.saved("total") + g.saved("majorwon") * 200000)
            << "ended at point " << at;
        ASSERT_LE(g.saved("majorwon"), s.majorWon) << at;
        ASSERT_EQ(g.mod.bank, bank) << at;
        const auto written = g.written();
        ASSERT_EQ(written.empty() ? EndedGame::kStart : written[0].creditAfter, bank) << "ended at point " << at;
        for (const auto& t : g.scheduler.timers())
            ASSERT_FALSE(t->enabled()) << t->name() << ", ended at point " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(EndOfGame, EndOfGameTest,
                         ::testing::Values(Scenario{"FreeSpins", feature, 125 + 10 * 15, 125 + 10 * 15, 0, 10},
                                           Scenario{"Jackpot", jackpot, 200000, 0, 1, 0},
                                           Scenario{"JackpotAndFreeSpins", both, 125 + 10 * 15 + 200000,
                                                    125 + 10 * 15, 1, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

class EndDuringARetriggerTest : public FeatureFixture {};

TEST_F(EndDuringARetriggerTest, TheAddedSpinsArePlayedOutFromTheMultiplierInForce)
{
    game->lifecycle.load();
    spinAt(kThreeScatters, 25);       // 125, ten free spins
    queueFree(kFreeWild5, 6);         // x3: 15
    queueFree(kFreeRetrigger, 6);     // x3: 375 and eleven more spins
    random.whenEmpty = [n = 0](int range) mutable { // then no wild: 15 at the x3 in force
        return range == 22 ? kFreeWin15[static_cast<std::size_t>(n++ % 5)] : range == 2 ? 2 : 1;
    };
    clock.onStep = [this] { // the retrigger's five-second pause
        if (mod.howmanyspins == 2) {
            clock.onStep = nullptr;
            game->lifecycle.endGame();
            throw Ended{};
        }
    };
    EXPECT_THROW(
        {
            for (int i = 0; i < 3; ++i)
                nextFreeSpin();
        },
        Ended);
    // 22 spins awarded, the trigger and two free spins settled: 19 played out.
    const std::int64_t bank = std::stoll(store.readSetting("zandorslot", "player1", "bank"));
    EXPECT_EQ(bank, 10000 - 25 + 125 + 15 + 375 + 19 * 45);
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "howmanyspins"), "2");
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "total"), std::to_string(125 + 15 + 375 + 19 * 45));
    // The history's game holds them all, the retrigger with the spins it added.
    const GameRecord& r = game->history.games().front();
    ASSERT_EQ(r.freeSpins.size(), 2u + 19);
    EXPECT_EQ(r.freeSpins[1].awarded, 11);
    EXPECT_EQ(r.freeSpins.back().multiplier, 3);
    EXPECT_EQ(r.featureWin(), 125 + 15 + 375 + 19 * 45);
    EXPECT_EQ(r.creditAfter, bank);
}

} // namespace
