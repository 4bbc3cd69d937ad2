#include "core/Scheduler.h"
#include "core/VirtualClock.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace zandor;

namespace {

// Who drives the game: its own calls (tests and tools), or an event loop that
// every wait goes back to. The handlers see the same order of events either way.
enum class Drive { Itself, Loop };

class Driven : public ::testing::Test {
protected:
    void drive(Drive how)
    {
        if (how == Drive::Loop)
            scheduler.driveFromLoop([this] { ++wakeChanges; });
    }
    void TearDown() override { scheduler.halt(); }
    void run(std::int64_t ms) { scheduler.runFor(ms, [this](std::int64_t t) { clock.set(t); }); }
    VirtualClock clock;
    Scheduler scheduler{clock};
    std::vector<std::string> log;
    int wakeChanges = 0;
};

class SchedulerTest : public Driven, public ::testing::WithParamInterface<Drive> {
protected:
    void SetUp() override { drive(GetParam()); }
};

// Marks the end of a handler's stack, also when it is unwound.
struct Unwound {
    std::vector<std::string>& log;
    ~Unwound() { log.push_back("unwound"); }
};

TEST_P(SchedulerTest, TimersTickAtTheirIntervalsInTimeOrder)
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

TEST_P(SchedulerTest, SwitchingOnAgainDoesNotRestartButNewIntervalDoes)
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

TEST_P(SchedulerTest, PauseHoldsTimersAndOverdueTicksAreNotMadeUp)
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

TEST_P(SchedulerTest, DoEventsRunsQueuedInputAndDueTimersInsideAHandler)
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

TEST_P(SchedulerTest, AppLoopRunsNothingWhileHeld)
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

TEST_P(SchedulerTest, AfterTheHaltNothingRunsAnyMore)
{
    Timer& a = scheduler.addTimer("a", 10);
    Timer& b = scheduler.addTimer("b", 10);
    Timer& end = scheduler.addTimer("end", 5);
    a.onTick = [&] { log.push_back("a"); };
    b.onTick = [&] { log.push_back("b"); };
    end.onTick = [&] {
        const Unwound unwound{log};
        scheduler.post([&] { log.push_back("queued"); });
        scheduler.halt();
        // The handler goes on after the halt: switches timers on and queues input.
        b.start();
        a.start();
        scheduler.post([&] { log.push_back("late"); });
        log.push_back("halted");
        scheduler.doEvents(); // it stops here
        log.push_back("after");
    };
    a.start();
    end.start();
    run(100);
    EXPECT_EQ(log, (std::vector<std::string>{"halted", "unwound"}));
    EXPECT_FALSE(a.enabled());
    EXPECT_FALSE(b.enabled());
    EXPECT_EQ(scheduler.nextDue(), -1);
    EXPECT_FALSE(scheduler.busy());
}

TEST_P(SchedulerTest, AHandlerIsNeverStartedAgainWhileItRuns)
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

TEST_P(SchedulerTest, HandlersThatPauseAndLetEventsRunNestOnlyOnceEach)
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

TEST_P(SchedulerTest, NestingOfPendingEventsStopsAtItsBoundAndNothingIsLost)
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
    run(0);
    EXPECT_EQ(ran, 1000);
    EXPECT_EQ(scheduler.deepest(), Scheduler::kMaxNesting);
    EXPECT_EQ(scheduler.depth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Drives, SchedulerTest, ::testing::Values(Drive::Itself, Drive::Loop),
                         [](const auto& info) { return info.param == Drive::Loop ? "Loop" : "Itself"; });

// Driven by an event loop, a handler that waits goes back to the loop at once;
// the loop takes it up again when its time has come.
class LoopTest : public Driven {
protected:
    void SetUp() override { drive(Drive::Loop); }
};

TEST_F(LoopTest, APauseGoesBackToTheLoopAndHoldsTimersAndInputForItsLength)
{
    Timer& tick = scheduler.addTimer("tick", 50);
    tick.onTick = [&] { log.push_back("tick " + std::to_string(clock.now())); };
    tick.start();
    scheduler.run([&] {
        log.push_back("press");
        scheduler.pause(120);
        log.push_back("paused " + std::to_string(clock.now()));
        scheduler.doEvents();
        log.push_back("done");
    });
    // The press returned to the loop inside its pause.
    EXPECT_EQ(log, (std::vector<std::string>{"press"}));
    EXPECT_TRUE(scheduler.busy());
    EXPECT_TRUE(scheduler.holding());
    EXPECT_EQ(scheduler.nextWake(), 120);
    scheduler.run([&] { log.push_back("click"); }); // queued behind the waiting handler
    clock.set(100);
    scheduler.turn(); // still held: the tick due at 50 waits
    EXPECT_EQ(log.size(), 1U);
    run(100);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "paused 120", "click", "tick 120", "done", "tick 170"}));
    EXPECT_FALSE(scheduler.busy());
    EXPECT_FALSE(scheduler.holding());
    EXPECT_EQ(scheduler.nextWake(), 220); // the pump is armed for the next tick
}

TEST_F(LoopTest, TheEndStopsTheWaitingHandlerAtItsWait)
{
    for (const bool byInterrupt : {false, true}) {
        SCOPED_TRACE(byInterrupt ? "interrupt" : "halt");
        VirtualClock time;
        Scheduler loop(time);
        loop.driveFromLoop([] {});
        std::vector<std::string> seen;
        loop.run([&] {
            const Unwound unwound{seen};
            seen.push_back("spin");
            loop.pause(1000);
            seen.push_back("settled"); // never reached
        });
        if (byInterrupt)
            loop.interrupt([&] { seen.push_back("end"); });
        else
            loop.halt();
        EXPECT_EQ(seen, byInterrupt ? (std::vector<std::string>{"spin", "unwound", "end"})
                                    : (std::vector<std::string>{"spin", "unwound"}));
        EXPECT_FALSE(loop.busy());
        EXPECT_FALSE(loop.holding());
        loop.runFor(2000, [&](std::int64_t t) { time.set(t); });
        EXPECT_EQ(seen.size(), byInterrupt ? 3U : 2U);
        loop.halt();
    }
}

TEST_F(LoopTest, AMessageBoxWaitRunsTheTimersUntilItIsAnswered)
{
    Timer& tick = scheduler.addTimer("tick", 10);
    int ticks = 0;
    tick.onTick = [&] { ++ticks; };
    tick.start();
    bool answered = false;
    scheduler.run([&] {
        scheduler.waitFor([&] { return answered; });
        log.push_back("answered at " + std::to_string(clock.now()) + " after " + std::to_string(ticks) + " ticks");
    });
    run(55);
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(scheduler.busy());
    EXPECT_FALSE(scheduler.holding());
    answered = true;
    const int before = wakeChanges;
    scheduler.wake();
    EXPECT_GT(wakeChanges, before);
    EXPECT_EQ(scheduler.nextWake(), 55);
    scheduler.turn();
    EXPECT_EQ(log, (std::vector<std::string>{"answered at 55 after 5 ticks"}));
    EXPECT_FALSE(scheduler.busy());
}

TEST_F(LoopTest, TheLoopIsToldOfTimersSwitchedOnFromOutsideAHandlerOnly)
{
    Timer& a = scheduler.addTimer("a", 100);
    Timer& b = scheduler.addTimer("b", 30);
    a.onTick = [&] { b.start(); };
    EXPECT_EQ(scheduler.nextWake(), -1); // nothing on: the loop sleeps
    a.start();
    EXPECT_EQ(wakeChanges, 1);
    EXPECT_EQ(scheduler.nextWake(), 100);
    run(100);
    EXPECT_EQ(wakeChanges, 1); // b was switched on inside a's tick
    EXPECT_EQ(scheduler.nextWake(), 130);
}

TEST_F(LoopTest, APressInCodeRunsToItsEndOnTheHandlersStack)
{
    scheduler.run([&] {
        scheduler.run([&] {
            scheduler.pause(10);
            log.push_back("pressed");
        });
        log.push_back("after the press");
    });
    run(10);
    EXPECT_EQ(log, (std::vector<std::string>{"pressed", "after the press"}));
}

} // namespace
