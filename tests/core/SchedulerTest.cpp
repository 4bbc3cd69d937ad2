#include "core/Scheduler.h"
#include "core/VirtualClock.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace zandor;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void run(std::int64_t ms) { scheduler.runFor(ms, [this](std::int64_t t) { clock.set(t); }); }
    VirtualClock clock;
    Scheduler scheduler{clock};
    std::vector<std::string> log;
};

TEST_F(SchedulerTest, TimersTickAtTheirIntervalsInTimeOrder)
{
    Timer& fast = scheduler.addTimer("fast", 50);
    Timer& slow = scheduler.addTimer("slow", 200);
    fast.onTick = [&] { log.push_back("f" + std::to_string(clock.now())); };
    slow.onTick = [&] { log.push_back("s" + std::to_string(clock.now())); };
    fast.start();
    slow.start();
    run(200);
    EXPECT_EQ(log, (std::vector<std::string>{"f50", "f100", "f150", "f200", "s200"}));
}

TEST_F(SchedulerTest, SwitchingOnAgainDoesNotRestartButNewIntervalDoes)
{
    Timer& t = scheduler.addTimer("t", 100);
    t.onTick = [&] { log.push_back(std::to_string(clock.now())); };
    t.start();
    run(60);
    t.start(); // already on: still due at 100
    run(60);
    t.setInterval(100); // at 120: next tick at 220
    run(100);
    EXPECT_EQ(log, (std::vector<std::string>{"100", "220"}));
}

TEST_F(SchedulerTest, PauseHoldsTimersAndOverdueTicksAreNotMadeUp)
{
    Timer& tick = scheduler.addTimer("tick", 100);
    Timer& sleeper = scheduler.addTimer("sleeper", 1000);
    int ticks = 0;
    tick.onTick = [&] { ++ticks; };
    sleeper.onTick = [&] {
        scheduler.pause(500); // nothing ticks inside the pause
        EXPECT_EQ(ticks, 10);
        EXPECT_TRUE(scheduler.holding() == false);
    };
    tick.start();
    sleeper.start();
    run(1000);
    EXPECT_EQ(ticks, 10);
    run(1); // the tick overdue since 1100 fires once, not five times
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(clock.now(), 1501);
}

TEST_F(SchedulerTest, DoEventsRunsQueuedInputAndDueTimersInsideAHandler)
{
    Timer& outer = scheduler.addTimer("outer", 100);
    Timer& inner = scheduler.addTimer("inner", 50);
    inner.onTick = [&] { log.push_back("inner"); };
    outer.onTick = [&] {
        log.push_back("outer start");
        scheduler.post([&] { log.push_back("click"); });
        clock.set(clock.now() + 60); // the handler ran long
        scheduler.doEvents();
        log.push_back("outer end");
    };
    outer.start();
    inner.start();
    run(100);
    // inner ticked at 50; during outer (100..160) it is due at 100 and runs nested.
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer start", "click", "inner", "outer end"}));
}

TEST_F(SchedulerTest, AppLoopRunsNothingWhileHeld)
{
    Timer& t = scheduler.addTimer("t", 10);
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    t.start();
    clock.set(20);
    EXPECT_EQ(scheduler.nextDue(), 10);
    scheduler.runDue();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(scheduler.nextDue(), 30);
    t.stop();
    EXPECT_EQ(scheduler.nextDue(), -1);
}

TEST_F(SchedulerTest, AfterTheHaltNothingRunsAnyMore)
{
    Timer& a = scheduler.addTimer("a", 10);
    Timer& b = scheduler.addTimer("b", 10);
    a.onTick = [&] { log.push_back("a"); };
    b.onTick = [&] { log.push_back("b"); };
    a.start();
    scheduler.post([&] { log.push_back("queued"); });
    scheduler.halt();
    // A handler that goes on after the halt switches timers on and queues input.
    b.start();
    a.start();
    scheduler.post([&] { log.push_back("late"); });
    run(100);
    scheduler.doEvents();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a.enabled());
    EXPECT_FALSE(b.enabled());
    EXPECT_EQ(scheduler.nextDue(), -1);
}


TEST_F(SchedulerTest, AHandlerIsNeverStartedAgainWhileItRuns)
{
    // A handler that lets pending events run after its own interval has passed
    // (here: a pause, then pending events) sees no tick of its own inside it;
    // the tick it missed comes once it has returned.
    Timer& slow = scheduler.addTimer("slow", 100);
    int inside = 0, most = 0, ticks = 0;
    slow.onTick = [&] {
        ++ticks;
        most = std::max(most, ++inside);
        scheduler.pause(150);
        scheduler.doEvents();
        --inside;
    };
    slow.start();
    run(1000);
    EXPECT_EQ(most, 1);
    EXPECT_GE(ticks, 4);
    EXPECT_TRUE(slow.enabled());
    EXPECT_FALSE(slow.running());
}

TEST_F(SchedulerTest, HandlersThatPauseAndLetEventsRunNestOnlyOnceEach)
{
    // Three timers whose handlers let pending events run and pause: each pause
    // makes the others due again. Every timer is on the stack at most once, so
    // the nesting has a bound and the first handler returns.
    std::vector<Timer*> all;
    int inside = 0, most = 0;
    for (const char* name : {"a", "b", "c"}) {
        Timer& t = scheduler.addTimer(name, 100);
        t.onTick = [&] {
            most = std::max(most, ++inside);
            scheduler.doEvents();
            scheduler.pause(150);
            --inside;
        };
        all.push_back(&t);
    }
    bool returned = false;
    Timer& first = scheduler.addTimer("first", 10);
    first.onTick = [&] {
        first.stop();
        clock.set(clock.now() + 200); // every other timer is due
        scheduler.doEvents();
        returned = true;
    };
    for (Timer* t : all)
        t->start();
    first.start();
    run(10);
    EXPECT_TRUE(returned);
    EXPECT_LE(most, 3);
    EXPECT_LE(scheduler.deepest(), 4);
    EXPECT_EQ(scheduler.depth(), 0);
}

TEST_F(SchedulerTest, NestingOfPendingEventsStopsAtItsBoundAndNothingIsLost)
{
    // Input whose handler queues more input and lets pending events run would
    // nest once per input; past the bound it waits for the level above.
    int ran = 0;
    std::function<void()> chain = [&] {
        ++ran;
        if (ran < 1000)
            scheduler.post(chain);
        scheduler.doEvents();
    };
    scheduler.post(chain);
    scheduler.runDue();
    EXPECT_EQ(ran, 1000);
    EXPECT_EQ(scheduler.deepest(), Scheduler::kMaxNesting);
    EXPECT_EQ(scheduler.depth(), 0);
}

} // namespace
