#pragma once
// The game's event loop is the application's own: one single-shot timer,
// aimed at the moment the game must next turn (a handler's wait over, a timer
// due, input queued), drives it. It is aimed again after every turn and
// whenever the game tells that the moment moved, so it never sleeps while a
// timer is on; nothing polls.
#include "core/Scheduler.h"

#include <QObject>
#include <QTimer>

namespace zandor {

class SchedulerPump {
public:
    explicit SchedulerPump(Scheduler& scheduler);
    ~SchedulerPump();
    SchedulerPump(const SchedulerPump&) = delete;
    SchedulerPump& operator=(const SchedulerPump&) = delete;

    // Aims the timer at the next turn (or stops it when nothing waits and no
    // game timer is on).
    void arm();
    long wakeups() const { return wakeups_; }

private:
    void fire();

    Scheduler& scheduler_;
    QTimer timer_;
    long wakeups_ = 0;
};

} // namespace zandor
