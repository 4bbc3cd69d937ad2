#include "SchedulerPump.h"

#include <algorithm>

namespace zandor {

SchedulerPump::SchedulerPump(Scheduler& scheduler) : scheduler_(scheduler)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
}

void SchedulerPump::arm()
{
    const std::int64_t due = scheduler_.nextDue();
    if (due < 0) {
        timer_.stop();
        return;
    }
    timer_.start(int(std::clamp<std::int64_t>(due - scheduler_.now(), 0, 1 << 30)));
}

void SchedulerPump::fire()
{
    ++wakeups_;
    // A pause or animation frame holds the timers; whoever called into the game
    // re-arms when that call returns.
    if (scheduler_.holding())
        return;
    scheduler_.runDue();
    arm();
}

} // namespace zandor
