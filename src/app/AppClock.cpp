#include "AppClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace zandor {

AppClock::AppClock() { elapsed_.start(); }

void AppClock::waitUntil(std::int64_t deadlineNs)
{
    QEventLoop loop;
    QTimer done;
    done.setSingleShot(true);
    done.setTimerType(Qt::PreciseTimer);
    QObject::connect(&done, &QTimer::timeout, &loop, &QEventLoop::quit);
    const std::int64_t leftNs = deadlineNs - elapsed_.nsecsElapsed();
    if (leftNs <= 0) {
        // Even without a wait the window gets to paint what changed.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    done.start(int((leftNs + 999'999) / 1'000'000));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void AppClock::pause(int ms)
{
    waitUntil(elapsed_.nsecsElapsed() + std::int64_t(std::max(ms, 0)) * 1'000'000);
}

void AppClock::frame()
{
    if (paintNow)
        paintNow();
    const std::int64_t t = elapsed_.nsecsElapsed();
    // A frame that comes late starts the count afresh instead of hurrying on.
    lastFrameNs_ = std::max(lastFrameNs_ + kFrameNs, t);
    waitUntil(lastFrameNs_);
}

void AppClock::deliverInput() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

} // namespace zandor
