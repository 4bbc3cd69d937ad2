#include "Scheduler.h"

namespace zandor {

Timer& Scheduler::addTimer(const std::string& name, int intervalMs)
{
    timers_.push_back(std::make_unique<Timer>(*this, name, intervalMs));
    return *timers_.back();
}

void Scheduler::post(std::function<void()> input)
{
    if (!halted_)
        input_.push_back(std::move(input));
}

void Scheduler::halt()
{
    halted_ = true;
    input_.clear();
    for (auto& t : timers_)
        t->stop();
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

void Scheduler::runQueuedInput()
{
    while (!input_.empty()) {
        auto input = std::move(input_.front());
        input_.pop_front();
        input();
    }
}

void Scheduler::fireDue()
{
    // Each timer that is due ticks once; a tick that runs long does not make the
    // others tick twice.
    std::vector<Timer*> due;
    const std::int64_t t = now();
    for (const auto& timer : timers_)
        if (timer->enabled_ && !timer->running_ && timer->due_ <= t)
            due.push_back(timer.get());
    std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->due_ < b->due_; });
    for (Timer* timer : due)
        if (timer->enabled_ && timer->due_ <= now())
            timer->fire();
}

void Scheduler::doEvents()
{
    if (depth_ >= kMaxNesting)
        return;
    ++depth_;
    deepest_ = std::max(deepest_, depth_);
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    clock_.deliverInput();
    runQueuedInput();
    fireDue();
}

void Scheduler::pause(int ms)
{
    ++holds_;
    clock_.pause(ms);
    --holds_;
}

void Scheduler::frame()
{
    ++holds_;
    clock_.frame();
    --holds_;
}

void Scheduler::runDue()
{
    if (holds_ > 0)
        return;
    runQueuedInput();
    fireDue();
}

} // namespace zandor
