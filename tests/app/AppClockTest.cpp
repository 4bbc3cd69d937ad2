// The application's event loop drives the game: a handler that pauses, waits
// for a frame or lets pending events run goes back to it, and the loop paints,
// answers and takes the handler up again when its time comes.
#include "AppTestSupport.h"
#include "app/AppClock.h"
#include "app/SchedulerPump.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zandor;

namespace {

// Runs the application's loop until `done` holds (at most ms).
template <class Done>
void loopUntil(Done done, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Loop {
    Loop() { test::ensureQtApp(); }
    ~Loop() { scheduler.halt(); }
    AppClock clock;
    Scheduler scheduler{clock};
    SchedulerPump pump{scheduler};
};

} // namespace

TEST(AppLoopTest, APauseGoesBackToTheLoopWhichHoldsTheGameTimersAndNeverSleepsWhileOneIsOn)
{
    Loop loop;
    Timer& timer = loop.scheduler.addTimer("t", 5);
    timer.start(); // no one arms the pump: switching a timer on tells it
    bool paused = false, done = false, loopRan = false;
    long ticksInPause = -1;
    std::int64_t pausedFor = 0;
    loop.scheduler.run([&] {
        const std::int64_t before = loop.clock.now();
        const long ticks = timer.ticks();
        paused = true;
        loop.scheduler.pause(60);
        pausedFor = loop.clock.now() - before;
        ticksInPause = timer.ticks() - ticks;
        done = true;
    });
    EXPECT_TRUE(paused);
    EXPECT_FALSE(done); // the press came back inside its pause
    QTimer::singleShot(10, [&] { loopRan = true; });
    loopUntil([&] { return done; });
    EXPECT_TRUE(loopRan); // the window's loop went on during the pause
    EXPECT_GE(pausedFor, 60);
    EXPECT_EQ(ticksInPause, 0); // due all along, but held
    const long after = timer.ticks();
    loopUntil([&] { return timer.ticks() >= after + 3; });
    EXPECT_GE(timer.ticks(), after + 3); // and ticking again without any input
    timer.stop();
    const long ticks = timer.ticks();
    loopUntil([] { return false; }, 100); // an idle loop
    EXPECT_EQ(timer.ticks(), ticks);
}

TEST(AppLoopTest, EachFramePaintsAndFramesFollowTheDisplayRefresh)
{
    Loop loop;
    int paints = 0;
    loop.clock.paintNow = [&] { ++paints; };
    bool done = false;
    // Counted from before the first frame: a wait that ends a little late is
    // taken up by the next frame, so the time after the first frame can fall
    // short of three refreshes.
    const std::int64_t first = loop.clock.now();
    loop.scheduler.run([&] {
        for (int i = 0; i < 4; ++i)
            loop.scheduler.frame();
        done = true;
    });
    loopUntil([&] { return done; });
    EXPECT_EQ(paints, 4);
    EXPECT_GE(loop.clock.now() - first, 3 * 16);
}
