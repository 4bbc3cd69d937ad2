#include "AppTestSupport.h"
#include "app/AppClock.h"
#include "app/SchedulerPump.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace zandor;

namespace {

void processFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

TEST(AppClockTest, APauseHoldsTheGameTimersAndTheEventLoopRunsThemAfterwards)
{
    test::ensureQtApp();
    AppClock clock;
    Scheduler scheduler(clock);
    SchedulerPump pump(scheduler);
    Timer& timer = scheduler.addTimer("t", 5);
    timer.start();
    pump.arm();

    const std::int64_t before = clock.now();
    scheduler.pause(60);
    EXPECT_GE(clock.now() - before, 60);
    EXPECT_EQ(timer.ticks(), 0);  // due long ago, but held
    EXPECT_GE(pump.wakeups(), 1); // the pump woke and left it alone
    pump.arm();
    processFor(100);
    EXPECT_GE(timer.ticks(), 1);
    timer.stop();
    pump.arm();
    const long ticks = timer.ticks();
    processFor(50);
    EXPECT_EQ(timer.ticks(), ticks);
}

TEST(AppClockTest, EachFramePaintsAndFramesFollowTheDisplayRefresh)
{
    test::ensureQtApp();
    AppClock clock;
    Scheduler scheduler(clock);
    int paints = 0;
    clock.paintNow = [&] { ++paints; };
    // Counted from before the first frame: a wait that ends a little late is
    // taken up by the next frame, so the time after the first frame can fall
    // short of three refreshes.
    const std::int64_t first = clock.now();
    for (int i = 0; i < 4; ++i)
        scheduler.frame();
    EXPECT_EQ(paints, 4);
    EXPECT_GE(clock.now() - first, 3 * 16);
}
