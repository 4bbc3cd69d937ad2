// Whatever moment the game is asked to end, the saved record holds every coin
// the player is owed: the credit equals what was inserted, less what was bet,
// plus what was won. The game can be asked to end wherever it lets pending
// events run, pauses or shows an animation frame; these tests end it at each
// such point in turn.
#include "GameFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace zandor::test {
namespace {

// A virtual clock that runs an action at the n-th point where the game lets the
// outside world in: a pause, an animation frame or a look for waiting input.
class ExitClock : public VirtualClock {
public:
    void pause(int ms) override
    {
        VirtualClock::pause(ms);
        point();
    }
    void frame() override
    {
        VirtualClock::frame();
        point();
    }
    void deliverInput() override { point(); }

    int chosen = 0; // 0: never
    int seen = 0;
    std::function<void()> action;

private:
    void point()
    {
        if (++seen == chosen && action)
            action();
    }
};

struct ExitWorld : BasicGameWorld<ExitClock> {
    std::int32_t saved(const std::string& key)
    {
        return std::stoi(store.readSetting("zandorslot", "player1", key));
    }
    // The money equation on the saved record.
    void expectBalancedRecord(const std::string& when)
    {
        EXPECT_EQ(saved("bank"), saved("amountinvested") - saved("wager") + saved("total")) << when;
    }
};

class ExitTest : public ::testing::Test, public ExitWorld {};

// Kept stops: 25 lines at one coin win 64 coins.
constexpr std::initializer_list<int> kWin64{3, 1, 8, 4, 16};

TEST(ExitDuringASpin, EveryMomentOfAWinningSpinSavesTheWinWithTheBet)
{
    // Count the points of one whole spin and its win roll-up first.
    int points = 0;
    {
        ExitWorld world;
        world.game->lifecycle.load();
        world.g().c.notes.mouseDown();
        world.g().c.notes.mouseUp();
        const int before = world.clock.seen;
        world.spin(kWin64);
        world.run(5000);
        points = world.clock.seen - before;
        ASSERT_EQ(world.mod.bank, 5000 - 25 + 64);
    }
    ASSERT_GT(points, 100);

    int owedAtExit = 0;
    for (int k = 1; k <= points; ++k) {
        ExitWorld world;
        world.game->lifecycle.load();
        world.g().c.notes.mouseDown();
        world.g().c.notes.mouseUp();
        world.clock.chosen = world.clock.seen + k;
        world.clock.action = [&] {
            if (world.st().WinOwed > 0)
                ++owedAtExit;
            world.game->lifecycle.endGame();
        };
        world.spin(kWin64);
        world.run(5000);
        const std::string when = "ended at point " + std::to_string(k);
        world.expectBalancedRecord(when);
        // The window's close event runs EndGame once more after the interrupted
        // spin has finished: it saves again, and no coin counts twice.
        world.scheduler.interrupt([&] { world.game->lifecycle.queryUnload(); });
        world.expectBalancedRecord(when + ", saved again on close");
        EXPECT_EQ(world.saved("bank") + world.saved("wager"), 5000 + world.saved("total")) << when;
        EXPECT_EQ(world.mod.bank, world.saved("bank")) << when;
        // Nothing runs after the end: no timer is left on.
        for (const auto& t : world.scheduler.timers())
            EXPECT_FALSE(t->enabled()) << t->name() << ", " << when;
    }
    // The exit landed while the win was still on its way to the credit.
    EXPECT_GT(owedAtExit, 10);
}

// A gamble of the 64-coin win: each card is guessed on red, and TAKE WIN is
// pressed after the last one.
void gambleOnRed(ExitWorld& world, const std::vector<int>& cards)
{
    auto& c = world.g().c;
    c.doublebutton.mouseDown();
    c.doublebutton.mouseUp();
    for (int card : cards) {
        world.random.push(card);
        c.gamble.betred.click();
    }
    c.gamble.cancelbet.click();
    world.run(5000);
}

// Ending the game anywhere in a gamble. The money equation of the saved record
// is then
//     bank = amountinvested - wager + total - lost,
// where `total` counts each spin's win and, at a collect, what the gamble made
// of its first stake (the stake collected less the first stake), and `lost` is
// the first stake of a gamble that was lost: it left the credit at the start and
// `total` keeps counting the win it came from. A card already drawn decides its
// guess even when the end comes during its reveal; a stake at risk with no card
// drawn is collected.
TEST(ExitDuringAGamble, EveryMomentOfAGambleSavesTheStakeOrItsOutcome)
{
    struct Scenario {
        const char* name;
        std::vector<int> cards;
        std::int32_t credit[3]; // the credit saved after 0, 1 or 2 cards were drawn
        bool lostOnSecond;
    };
    const Scenario scenarios[] = {
        {"won twice", {3, 1}, {5039, 5039 - 64 + 128, 5039 - 64 + 256}, false},
        {"won, then lost", {1, 2}, {5039, 5039 - 64 + 128, 5039 - 64}, true},
    };
    for (const Scenario& sc : scenarios) {
        auto ready = [](ExitWorld& world) {
            world.game->lifecycle.load();
            world.g().c.notes.mouseDown();
            world.g().c.notes.mouseUp();
            world.spin(kWin64);
            world.run(5000);
            ASSERT_EQ(world.mod.bank, 5039);
            ASSERT_TRUE(world.g().c.doublebutton.enabled());
        };
        int points = 0;
        {
            ExitWorld world;
            ready(world);
            const int before = world.clock.seen;
            gambleOnRed(world, sc.cards);
            points = world.clock.seen - before;
            ASSERT_EQ(world.mod.bank, sc.credit[2]) << sc.name;
        }
        ASSERT_GT(points, 60) << sc.name;

        int duringReveal = 0;
        for (int k = 1; k <= points; ++k) {
            ExitWorld world;
            ready(world);
            const int spinDraws = world.random.draws();
            int cardsDrawn = -1;
            world.clock.chosen = world.clock.seen + k;
            world.clock.action = [&] {
                cardsDrawn = world.random.draws() - spinDraws;
                if (world.g().c.gamble.piccardholder.picture().overlay > 0)
                    ++duringReveal;
                world.game->lifecycle.endGame();
            };
            gambleOnRed(world, sc.cards);
            const std::string when = std::string(sc.name) + ", ended at point " + std::to_string(k);
            ASSERT_GE(cardsDrawn, 0) << when;
            const std::int32_t lost = sc.lostOnSecond && cardsDrawn == 2 ? 64 : 0;
            EXPECT_EQ(world.saved("bank"), world.saved("amountinvested") - world.saved("wager") + world.saved("total") - lost)
                << when;
            EXPECT_EQ(world.saved("bank"), sc.credit[cardsDrawn]) << when;
            // The close event's second save changes nothing.
            world.scheduler.interrupt([&] { world.game->lifecycle.queryUnload(); });
            EXPECT_EQ(world.saved("bank"), sc.credit[cardsDrawn]) << when << ", saved again on close";
            EXPECT_EQ(world.saved("bank"), world.saved("amountinvested") - world.saved("wager") + world.saved("total") - lost)
                << when << ", saved again on close";
            EXPECT_EQ(world.mod.bank, world.saved("bank")) << when;
            for (const auto& t : world.scheduler.timers())
                EXPECT_FALSE(t->enabled()) << t->name() << ", " << when;
        }
        // Many of the ends came while a card was being revealed.
        EXPECT_GE(duringReveal, 40) << sc.name;
    }
}

TEST_F(ExitTest, AFeatureTotalWaitingToBeCollectedIsCreditedAtTheEnd)
{
    store.values[{"zandorslot", "player1", "bank"}] = "100";
    store.values[{"zandorslot", "player1", "amountinvested"}] = "100";
    game->lifecycle.load();
    enterFeature();   // 125 from its trigger
    playFeatureOut(); // nothing from its free spins: the total waits, take-win showing
    ASSERT_EQ(st().FeatureWin, 125);
    ASSERT_EQ(mod.bank, 75);
    g().c.Image2.click();
    EXPECT_EQ(saved("bank"), 100 - 25 + 125);
    expectBalancedRecord("exit with the take-win button showing");
}

} // namespace
} // namespace zandor::test
