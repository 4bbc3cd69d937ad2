#pragma once
// Runs the game's timers from the Qt event loop with one single-shot timer,
// armed for the next tick that falls due; nothing polls. Whoever calls into
// the game re-arms it afterwards, since any handler may switch timers on or off.
#include "core/Scheduler.h"

#include <QObject>
#include <QTimer>

namespace zandor {

class SchedulerPump {
public:
    explicit SchedulerPump(Scheduler& scheduler);

    // Aims the timer at the next due tick (or stops it when no game timer is on).
    void arm();
    long wakeups() const { return wakeups_; }

private:
    void fire();

    Scheduler& scheduler_;
    QTimer timer_;
    long wakeups_ = 0;
};

} // namespace zandor
