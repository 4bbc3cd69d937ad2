// Whatever moment the game is asked to end, the saved record holds every coin
// the player is owed: the credit equals what was inserted, less what was bet,
// plus what was won. The game can be asked to end wherever it lets pending
// events run, pauses or shows an animation frame; these tests end it at each
// such point in turn.
#include "GameFixture.h"

#include <functional>
#include <string>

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
        world.game->lifecycle.queryUnload();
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

TEST_F(ExitTest, AFeatureTotalWaitingToBeCollectedIsCreditedAtTheEnd)
{
    game->lifecycle.load();
    mod.amountinvested = 100;
    mod.bank = 100;
    mod.total = 700;
    st().FeatureWin = 700; // the finished feature's total, take-win showing
    g().c.takewin.show();
    g().c.takewin.setEnabled(true);
    g().c.Image2.click();
    EXPECT_EQ(saved("bank"), 800);
    expectBalancedRecord("exit with the take-win button showing");
}

} // namespace
} // namespace zandor::test
