#pragma once
// Runs the window's timers and queued input on one thread, the way a window's
// message loop does: handlers run one at a time, and a handler that lets
// pending events run (doEvents) has the waiting input and the due timers run
// inside it. A timer's handler is never started again while it is still
// running, and points where pending events run nest at most kMaxNesting deep.
//
// Who drives the loop: by default the game's own calls do (tests, tools and
// simulations on a virtual clock): a wait passes at once, on the waiting
// handler's stack. Once an event loop drives it (driveFromLoop), every handler
// runs on a stack of its own (a Fiber), each wait goes back to the loop, and the
// loop takes the handler up again with turn() when its time or its answer has
// come. Either way, once the game has ended (halt), a waiting handler stops at
// its wait: nothing it would have done afterwards runs.
#include "Clock.h"
#include "Fiber.h"
#include "HandlerStopped.h"
#include "Timer.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zandor {

class Scheduler {
public:
    explicit Scheduler(Clock& clock) : clock_(clock) {}
    ~Scheduler();

    Clock& clock() { return clock_; }
    std::int64_t now() const { return clock_.now(); }

    Timer& addTimer(const std::string& name, int intervalMs);
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }

    // An event loop drives the game from now on; wakeChanged is called whenever
    // the moment of the next turn may have moved outside a turn (a timer
    // switched on from outside a handler, input queued).
    void driveFromLoop(std::function<void()> wakeChanged);
    bool loopDriven() const { return loopDriven_; }

    // Runs a handler the outside world starts (player input, start-up, a window
    // of the game): at once when nothing is under way, or when called from a
    // handler (a press in code runs to its end before the caller goes on); after
    // a handler that waits, at its next point where pending events run or once
    // it has ended.
    void run(std::function<void()> handler);
    // Runs a handler that cannot wait its turn (the end of the game asked from
    // outside it): the handler under way is stopped at its wait first.
    void interrupt(std::function<void()> handler);
    // Queues player input to run at the next point where pending events run.
    void post(std::function<void()> input);
    // A handler is running now or waiting.
    bool busy() const { return fiber_.alive() || running_ > 0; }

    static constexpr int kMaxNesting = 32;

    // Let pending events run: queued input, then every timer that is due and
    // not running already.
    void doEvents();
    // How many points where pending events run are under way now, and the most
    // there have been at once.
    int depth() const { return depth_; }
    int deepest() const { return deepest_; }
    // A blocking pause of the whole window: no timer and no input runs in it.
    void pause(int ms);
    // One shown frame of an animation that holds timers and input.
    void frame();
    // Waits until answered() holds (a message box closed); the game's timers run
    // meanwhile, as in a message box's own loop. wake() tells that it may hold.
    void waitFor(const std::function<bool()>& answered);
    void wake();
    // True while a pause or an animation frame holds timers and input.
    bool holding() const { return holds_ > 0; }

    // The window has closed for good: every timer stops, none can be switched on
    // again, and queued input is dropped. A handler waiting now stops at its
    // wait; one running now (the end ran inside it) stops at its next wait.
    void halt();
    bool halted() const { return halted_; }

    // One turn of the event loop: the waiting handler goes on when its time or
    // answer has come; with none under way, the queued input and then the due
    // timers run, each until it ends or waits.
    void turn();
    // When the loop must turn next: -1 for never (nothing waits and no timer is
    // on), a time at or before now() for at once.
    std::int64_t nextWake() const;

    // Top level of a loop that is not the game's own (the tools' pumps): runs
    // what is due now, unless held.
    void runDue();
    // Time of the next timer tick, or -1 when no timer is on.
    std::int64_t nextDue() const;

    // Tests and simulations: let ms of game time pass at the top level, running
    // timers as they fall due (needs a VirtualClock-like clock that set() moves);
    // a handler under way at the end is taken to its end.
    template <class SetTime>
    void runFor(std::int64_t ms, SetTime setTime)
    {
        const std::int64_t target = now() + ms;
        if (loopDriven_) {
            // A handler under way is taken to its end, past the target if its
            // pauses reach beyond it, as when the game drives itself; one that
            // waits for an answer waits on.
            for (std::int64_t wake = nextWake();
                 wake >= 0 && (wake <= target || (fiber_.alive() && wait_ != Wait::Answer)); wake = nextWake()) {
                if (wake > now())
                    setTime(wake);
                turn();
            }
        } else {
            for (;;) {
                top([this] { runQueuedInput(); });
                Timer* t = earliestDue();
                if (!t || t->due_ > target)
                    break;
                if (t->due_ > now())
                    setTime(t->due_);
                top([t] { t->fire(); });
            }
        }
        if (now() < target)
            setTime(target);
    }

private:
    friend class Timer;
    enum class Wait { Events, Until, Answer };

    Timer* earliestDue() const;
    // The timers due now, the earliest first.
    std::vector<Timer*> dueNow() const;
    void runQueuedInput();
    void fireDue();
    // Runs a handler at the top level of a loop the game drives itself.
    void top(const std::function<void()>& handler);
    // Starts a handler on the fiber (the loop drives).
    void start(std::function<void()> handler);
    // From the fiber: back to the loop until the wait is over.
    void suspend(Wait wait, std::int64_t until = 0, const std::function<bool()>* answered = nullptr);
    bool waitOver() const;
    // Stops the handler that waits on the fiber, unwinding it.
    void stopWaiting();
    void stopIfHalted() const;
    // A timer was switched on or off, or input queued.
    void changed();

    Clock& clock_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::deque<std::function<void()>> input_;
    Fiber fiber_;
    std::function<void()> wakeChanged_;
    Wait wait_ = Wait::Events;
    std::int64_t until_ = 0;
    const std::function<bool()>* answered_ = nullptr;
    bool runTimersInWait_ = false;
    bool stopping_ = false;
    bool loopDriven_ = false;
    int running_ = 0; // handlers run at the top level when the game drives itself
    int holds_ = 0;
    int depth_ = 0;
    int deepest_ = 0;
    bool halted_ = false;
};

} // namespace zandor
