// A quick player: BET pressed again soon after each spin settles, and clicks at
// random during free spins, with input arriving wherever the game lets pending
// events run, as the desktop delivers it. Whatever the timing, every click on a
// bet picture in reach starts a game, every feature plays to its end, and the
// nesting of pending events stays shallow.
#include "GameFixture.h"

#include "core/PumpedClock.h"
#include "core/SeededRandom.h"

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zandor;
using namespace zandor::test;

namespace {

struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The app's pacing on a virtual clock, with the app's timer pump; the player's
// moves are watched at every pause and frame.
class PlayerClock : public PumpedClock {
public:
    PlayerClock() : PumpedClock(17) {}
    void pause(int ms) override
    {
        VirtualClock::pause(ms);
        watch();
    }
    void frame() override
    {
        VirtualClock::frame();
        watch();
    }
    void deliverInput() override { loop(); }
    // One turn of the app's event loop: the player's input, then the pump.
    void loop()
    {
        watch();
        deliverAndPump();
    }
    void watch()
    {
        if (onWatch)
            onWatch();
    }
    std::function<void()> onWatch;
};

class QuickPlayer : public BasicGameFixture<PlayerClock> {
protected:
    static constexpr std::int64_t kAnswerMs = 10'000;   // a click in reach starts a game by then
    static constexpr std::int64_t kProgressMs = 60'000; // some game or free spin is played by then

    QuickPlayer()
    {
        random.whenEmpty = [this](int n) { return draws_.draw(n); };
        mod.bank = 1000000;
        clock.scheduler = &scheduler;
        clock.onInput = [this] { return act(); };
        clock.onWatch = [this] { watch(); };
    }

    // Plays until `games` paid games have settled, moving game time on to the
    // next timer tick or the player's next click.
    void playUntil(int games)
    {
        bet(1);
        while (mod.games < games) {
            watch();
            const std::int64_t due = scheduler.nextDue();
            std::int64_t next = clickAt_ >= 0 ? clickAt_ : due;
            if (due >= 0 && due < next)
                next = due;
            ASSERT_GE(next, 0) << "nothing runs and the player has nothing to click after " << mod.games << " games";
            if (next > clock.now())
                clock.set(next);
            clock.loop();
        }
    }

    std::string state()
    {
        std::string s = "after " + std::to_string(mod.games) + " games, free spins " +
                        std::to_string(st().FreeSpinsPlayed) + "/" + std::to_string(st().FreeSpinsAwarded) +
                        ", handlers running:";
        for (const auto& t : scheduler.timers())
            if (t->running())
                s += " " + t->name();
        return s;
    }

    // Clicks at random during free spins (on the panel's buttons, in reach or not).
    bool clicksDuringFeatures = false;

private:
    // The player's click, when its moment has come: TAKE WIN when a finished
    // feature waits for it, else BET 1, 200 ms after they come in reach and
    // every 200 ms while no game starts.
    bool act()
    {
        watch();
        if (clickAt_ < 0 || clock.now() < clickAt_)
            return false;
        clickAt_ = clock.now() + 200;
        MainControls& c = g().c;
        if (st().FreeSpinMode == -1) {
            if (clicksDuringFeatures)
                press(*panel_[std::uniform_int_distribution<std::size_t>(0, panel_.size() - 1)(pick_)]);
            return clicksDuringFeatures;
        }
        if (c.pplay(1).reachable() && !c.takewin.reachable() && answerBy_ < 0) {
            answerBy_ = clock.now() + kAnswerMs;
            gamesAtClick_ = mod.games;
        }
        press(c.takewin.reachable() ? c.takewin : c.pplay(1));
        return true;
    }

    static void press(Control& c)
    {
        c.mouseDown();
        c.mouseUp();
        c.click();
    }

    void watch()
    {
        MainControls& c = g().c;
        const bool inReach = c.pplay(1).reachable() || c.takewin.reachable() || st().FreeSpinMode == -1;
        if (inReach && !wasInReach_)
            clickAt_ = clock.now() + 200;
        wasInReach_ = inReach;
        if (answerBy_ >= 0 && mod.games > gamesAtClick_)
            answerBy_ = -1;
        if (answerBy_ >= 0 && clock.now() > answerBy_)
            throw Stuck("a click on BET 1 in reach started no game in " + std::to_string(kAnswerMs / 1000) + " s");
        const long progress = mod.games + st().FreeSpinsPlayed;
        if (progress != progress_) {
            progress_ = progress;
            progressAt_ = clock.now();
        }
        if (clock.now() - progressAt_ > kProgressMs)
            throw Stuck("no game and no free spin for " + std::to_string(kProgressMs / 1000) + " s");
    }

    SeededRandom draws_{7};
    std::mt19937 pick_{11};
    std::vector<Control*> panel_{&g().c.pplay(1), &g().c.pplay(4), &g().c.pplay(6), &g().c.payline(3),
                                 &g().c.coinsin,  &g().c.notes,    &g().c.autoplayon, &g().c.doublebutton,
                                 &g().c.btnoptions, &g().c.takewin};
    std::int64_t clickAt_ = -1, answerBy_ = -1, progressAt_ = 0;
    bool wasInReach_ = false;
    long gamesAtClick_ = 0, progress_ = 0;
};

TEST_F(QuickPlayer, BetPressedSoonAfterEachSettlementAlwaysStartsTheNextGame)
{
    try {
        playUntil(150);
    } catch (const Stuck& e) {
        FAIL() << e.what() << " " << state();
    }
    EXPECT_EQ(mod.games, 150);
    // No handler was held back by the bound on nesting: timers never started
    // inside themselves.
    EXPECT_LT(scheduler.deepest(), Scheduler::kMaxNesting);
    run(1000);
    EXPECT_TRUE(g().c.pplay(1).reachable());
    EXPECT_EQ(scheduler.depth(), 0);
}

TEST_F(QuickPlayer, ClicksDuringFreeSpinsLetEveryFeaturePlayToItsEnd)
{
    clicksDuringFeatures = true;
    try {
        playUntil(150);
    } catch (const Stuck& e) {
        FAIL() << e.what() << " " << state();
    }
    EXPECT_EQ(mod.games, 150);
    EXPECT_LT(scheduler.deepest(), Scheduler::kMaxNesting);
    EXPECT_EQ(st().FreeSpinMode, 0);
}

} // namespace
