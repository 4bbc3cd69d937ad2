#pragma once
// Runs the window's timers and queued input on one thread, the way a window's
// message loop does: handlers run one at a time, and a handler that lets pending
// events run (doEvents) may have other handlers run inside it. A timer's handler
// is never started again while it is still running, and points where pending
// events run nest at most kMaxNesting deep: deeper, they run nothing and leave
// what is pending to the levels above.
#include "Clock.h"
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

    Clock& clock() { return clock_; }
    std::int64_t now() const { return clock_.now(); }

    Timer& addTimer(const std::string& name, int intervalMs);
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }

    // Queues player input to run at the next point where pending events run.
    void post(std::function<void()> input);

    static constexpr int kMaxNesting = 32;

    // Let pending events run: queued input, then every timer that is due and
    // not running already.
    void doEvents();
    // How many points where pending events run are under way now, and the most
    // there have been at once.
    int depth() const { return depth_; }
    int deepest() const { return deepest_; }
    // The window has closed for good: every timer stops, none can be switched on
    // again, and queued input is dropped. A handler that was interrupted by the
    // close still runs to its end, but nothing it starts runs after it.
    void halt();
    bool halted() const { return halted_; }

    // A blocking pause of the whole window.
    void pause(int ms);
    // One shown frame of an animation that holds timers and input.
    void frame();
    // True while a pause or an animation frame holds timers and input.
    bool holding() const { return holds_ > 0; }

    // Top level of the app's event loop: runs what is due now, unless held.
    void runDue();
    // Time of the next timer tick, or -1 when no timer is on.
    std::int64_t nextDue() const;

    // Tests and simulations: let ms of game time pass at the top level, running
    // timers as they fall due (needs a VirtualClock-like clock that set() moves).
    template <class SetTime>
    void runFor(std::int64_t ms, SetTime setTime)
    {
        const std::int64_t target = now() + ms;
        for (;;) {
            runQueuedInput();
            Timer* t = earliestDue();
            if (!t || t->due_ > target)
                break;
            if (t->due_ > now())
                setTime(t->due_);
            t->fire();
        }
        if (now() < target)
            setTime(target);
    }

private:
    friend class Timer;
    Timer* earliestDue() const;
    void runQueuedInput();
    void fireDue();

    Clock& clock_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::deque<std::function<void()>> input_;
    int holds_ = 0;
    int depth_ = 0;
    int deepest_ = 0;
    bool halted_ = false;
};

} // namespace zandor
