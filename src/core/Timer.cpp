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
    if (on == enabled_)
        return;
    if (on)
        due_ = scheduler_.now() + interval_;
    enabled_ = on;
    scheduler_.changed();
}

void Timer::setInterval(int ms)
{
    interval_ = ms > 0 ? ms : 1;
    if (enabled_) {
        due_ = scheduler_.now() + interval_;
        scheduler_.changed();
    }
}

void Timer::fire()
{
    // A handler is never started again while it runs (it let pending events
    // run and its next tick fell due): that tick waits until it has returned.
    if (running_)
        return;
    // The next tick counts from now: ticks that fell due during a long handler
    // or pause are not made up.
    due_ = scheduler_.now() + interval_;
    ++ticks_;
    if (!onTick)
        return;
    running_ = true;
    struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{running_};
    onTick();
}

} // namespace zandor
