/*
 * Runs the game's handlers either at once on the caller's stack or, after driveFromLoop, one at a
 * time on a single fiber that suspends whenever the handler waits. The event loop asks nextWake
 * when to come back and calls turn to resume the waiting handler, start queued input or fire due
 * timers. wait_, until_ and answered_ record what a suspended handler waits on, and waitOver says
 * when it may go on. halt and the destructor end a waiting handler by resuming it with stopping_
 * set, so it throws HandlerStopped.
 */
#include "Scheduler.h"

namespace zandor {

namespace {

// Raises a counter for the life of a scope and lowers it again, also when an exception leaves the
// scope.
struct Count {
    int& n;
    explicit Count(int& counter) : n(counter) { ++n; }
    ~Count() { --n; }
    Count(const Count&) = delete;
    Count& operator=(const Count&) = delete;
};

} // namespace

Scheduler::~Scheduler() { stopWaiting(); }

Timer& Scheduler::addTimer(const std::string& name, int intervalMs)
{
    timers_.push_back(std::make_unique<Timer>(*this, name, intervalMs));
    return *timers_.back();
}

void Scheduler::driveFromLoop(std::function<void()> wakeChanged)
{
    loopDriven_ = true;
    wakeChanged_ = std::move(wakeChanged);
}

void Scheduler::changed()
{
    // Inside a handler the loop looks again once the handler ends or waits.
    if (wakeChanged_ && !fiber_.inside())
        wakeChanged_();
}

void Scheduler::post(std::function<void()> input)
{
    if (halted_)
        return;
    input_.push_back(std::move(input));
    changed();
}

void Scheduler::run(std::function<void()> handler)
{
    if (!handler)
        return;
    // Inside a running handler, fiber or top-level, the new one runs nested so it ends before the
    // raising code goes on.
    if (fiber_.inside() || running_ > 0) {
        handler();
        return;
    }
    if (halted_)
        return;
    if (!loopDriven_) {
        top(handler);
        return;
    }
    // Only one fiber body at a time: while a handler is alive, even suspended, the new one waits
    // in the input queue for turn.
    if (fiber_.alive()) {
        post(std::move(handler));
        return;
    }
    start(std::move(handler));
    changed();
}

void Scheduler::interrupt(std::function<void()> handler)
{
    if (!handler)
        return;
    if (fiber_.inside() || running_ > 0) {
        handler();
        return;
    }
    // Unlike run, a waiting handler is ended first so this one starts at once instead of queuing.
    stopWaiting();
    if (!loopDriven_) {
        top(handler);
        return;
    }
    start(std::move(handler));
    changed();
}

void Scheduler::top(const std::function<void()>& handler)
{
    const Count running(running_);
    try {
        handler();
    } catch (const HandlerStopped&) {
        // The game ended inside it: the rest of it does not run.
    }
}

void Scheduler::start(std::function<void()> handler)
{
    fiber_.start([handler = std::move(handler)] {
        try {
            handler();
        } catch (const HandlerStopped&) {
            // The game ended while it waited: the rest of it does not run.
        }
    });
}

void Scheduler::suspend(Wait wait, std::int64_t until, const std::function<bool()>* answered)
{
    wait_ = wait;
    until_ = until;
    answered_ = answered;
    fiber_.suspend();
    // On resume, stopping_ tells whether the handler is being ended; the throw unwinds its stack
    // to the catch in start.
    if (stopping_)
        throw HandlerStopped{};
}

bool Scheduler::waitOver() const
{
    switch (wait_) {
    case Wait::Events:
        return true;
    case Wait::Until:
        return now() >= until_;
    case Wait::Answer:
        return answered_ && (*answered_)();
    }
    return true;
}

void Scheduler::stopWaiting()
{
    // Only a suspended handler can be stopped this way; from inside the fiber there is nothing to
    // resume.
    if (!fiber_.alive() || fiber_.inside())
        return;
    stopping_ = true;
    try {
        fiber_.resume();
    } catch (...) {
        stopping_ = false;
        throw;
    }
    stopping_ = false;
}

void Scheduler::stopIfHalted() const
{
    if (halted_)
        throw HandlerStopped{};
}

void Scheduler::halt()
{
    halted_ = true;
    input_.clear();
    for (auto& t : timers_)
        t->stop();
    stopWaiting();
}

Timer* Scheduler::earliestDue() const
{
    Timer* best = nullptr;
    for (const auto& t : timers_)
        if (t->enabled_ && !t->running_ && (!best || t->due_ < best->due_))
            best = t.get();
    return best;
}

std::int64_t Scheduler::nextDue() const
{
    const Timer* t = earliestDue();
    return t ? t->due_ : -1;
}

std::int64_t Scheduler::nextWake() const
{
    if (fiber_.alive()) {
        if (waitOver())
            return now();
        if (wait_ == Wait::Until)
            return until_;
        return halted_ ? -1 : nextDue(); // a message box's loop runs the timers
    }
    if (halted_)
        return -1;
    if (!input_.empty())
        return now();
    return nextDue();
}

void Scheduler::runQueuedInput()
{
    while (!input_.empty()) {
        auto input = std::move(input_.front());
        input_.pop_front();
        input();
    }
}

std::vector<Timer*> Scheduler::dueNow() const
{
    std::vector<Timer*> due;
    const std::int64_t t = now();
    for (const auto& timer : timers_)
        if (timer->enabled_ && !timer->running_ && timer->due_ <= t)
            due.push_back(timer.get());
    // The stable sort keeps timers with the same due time in the order they were added.
    std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->due_ < b->due_; });
    return due;
}

void Scheduler::fireDue()
{
    // Each timer that is due ticks once; a tick that runs long does not make the
    // others tick twice.
    for (Timer* timer : dueNow())
        if (timer->enabled_ && timer->due_ <= now())
            timer->fire();
}

void Scheduler::doEvents()
{
    // Past kMaxNesting nested calls doEvents does nothing, which bounds the stack when handlers
    // call it from within each other.
    if (depth_ >= kMaxNesting)
        return;
    const Count depth(depth_);
    deepest_ = std::max(deepest_, depth_);
    if (fiber_.inside())
        suspend(Wait::Events); // the loop paints and takes the input in, then goes on here
    else if (loopDriven_)
        return; // on the loop's own stack: the loop runs what is pending itself
    else
        clock_.deliverInput();
    runQueuedInput();
    stopIfHalted();
    fireDue();
    stopIfHalted();
}

void Scheduler::pause(int ms)
{
    // holds_ makes runDue return while a pause or frame is under way; a pause on the loop's own
    // stack returns at once.
    const Count hold(holds_);
    if (fiber_.inside())
        suspend(Wait::Until, now() + std::max(ms, 0));
    else if (!loopDriven_)
        clock_.pause(ms);
}

void Scheduler::frame()
{
    const Count hold(holds_);
    if (fiber_.inside())
        suspend(Wait::Until, clock_.frameDue());
    else if (!loopDriven_)
        clock_.frame();
}

void Scheduler::waitFor(const std::function<bool()>& answered)
{
    if (!fiber_.inside())
        return; // nothing to wait on: only a handler can wait
    // Each resume checks the answer again; a resume that turn made because a timer fell due fires
    // the timers here first, inside the handler.
    while (!answered()) {
        suspend(Wait::Answer, 0, &answered);
        if (runTimersInWait_) {
            runTimersInWait_ = false;
            fireDue();
            stopIfHalted();
        }
    }
}

void Scheduler::wake() { changed(); }

void Scheduler::turn()
{
    if (fiber_.inside())
        return;
    if (fiber_.alive()) {
        if (waitOver()) {
            fiber_.resume();
        } else if (wait_ == Wait::Answer && !halted_) {
            const std::int64_t due = nextDue();
            if (due >= 0 && due <= now()) {
                runTimersInWait_ = true;
                fiber_.resume();
            }
        }
        return;
    }
    if (halted_)
        return;
    // start runs each input until it ends or waits; the first one that waits stops the loop and
    // leaves the rest queued.
    while (!input_.empty() && !fiber_.alive()) {
        auto input = std::move(input_.front());
        input_.pop_front();
        start(std::move(input));
    }
    if (fiber_.alive())
        return;
    for (Timer* timer : dueNow()) {
        if (fiber_.alive() || halted_)
            return;
        // Checked again because an earlier tick in this pass may have disabled this timer or moved
        // its due time.
        if (timer->enabled_ && timer->due_ <= now())
            start([timer] { timer->fire(); });
    }
}

void Scheduler::runDue()
{
    if (holds_ > 0)
        return;
    if (loopDriven_) {
        turn();
        return;
    }
    // Without a loop, queued input and due timers run together as one top-level handler.
    top([this] {
        runQueuedInput();
        fireDue();
    });
}

} // namespace zandor
