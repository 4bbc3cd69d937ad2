/*
 * Drives the scheduler from one single-shot Qt timer: the scheduler calls arm() whenever its next
 * wake moves, and each timeout runs one turn, then aims the timer again.
 */
#include "SchedulerPump.h"

#include <algorithm>

namespace zandor {

SchedulerPump::SchedulerPump(Scheduler& scheduler) : scheduler_(scheduler)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    scheduler_.driveFromLoop([this] { arm(); });
}

SchedulerPump::~SchedulerPump() { scheduler_.driveFromLoop({}); }

void SchedulerPump::arm()
{
    const std::int64_t wake = scheduler_.nextWake();
    if (wake < 0) {
        timer_.stop();
        return;
    }
    // A wake already past fires at once (delay zero); the cap of 1 << 30 ms keeps the delay within
    // int.
    timer_.start(int(std::clamp<std::int64_t>(wake - scheduler_.now(), 0, 1 << 30)));
}

void SchedulerPump::fire()
{
    ++wakeups_;
    scheduler_.turn();
    arm();
}

} // namespace zandor
