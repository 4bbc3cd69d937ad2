#include "Timer.h"
#include "Scheduler.h"

namespace zandor {

Timer::Timer(Scheduler& scheduler, std::string name, int intervalMs)
    : scheduler_(scheduler), name_(std::move(name)), interval_(intervalMs > 0 ? intervalMs : 1)
{
}

void Timer::setEnabled(bool on)
{
    if (on && scheduler_.halted())
        return;
    if (on && !enabled_)
        due_ = scheduler_.now() + interval_;
    enabled_ = on;
}

void Timer::setInterval(int ms)
{
    interval_ = ms > 0 ? ms : 1;
    if (enabled_)
        due_ = scheduler_.now() + interval_;
}

void Timer::fire()
{
    // The next tick counts from now: ticks that fell due during a long handler
    // or pause are not made up.
    due_ = scheduler_.now() + interval_;
    ++ticks_;
    if (onTick)
        onTick();
}

} // namespace zandor
