/*
 * Puts a Qt message handler in place that passes every message on and, when the display connection
 * is lost, runs the save once on the window's thread. A single global Watch holds the save, the
 * earlier handler and the flags. The constructor creates it and the destructor removes it. On the
 * window's thread the save runs directly. Another thread queues it to the window's thread and
 * waits for it.
 */
#include "DisplayLoss.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <mutex>

namespace zandor {

namespace {

struct Watch {
    std::function<void()> save;
    QtMessageHandler previous = nullptr;
    std::mutex mutex;
    std::condition_variable saved;
    // started makes the save run only once. done, under the mutex, releases threads waiting on
    // saved.
    bool started = false, done = false;
};
Watch* watch = nullptr;

// Returns false while no application object exists.
bool onWindowThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// On the window's thread: the save, once.
void saveOnce()
{
    Watch* w = watch;
    if (!w)
        return;
    {
        std::lock_guard lock(w->mutex);
        // A second caller returns at once, even while the first is still saving.
        if (w->started)
            return;
        w->started = true;
    }
    // An empty save is skipped, but done is still set so waiting threads are released.
    if (w->save)
        w->save();
    {
        std::lock_guard lock(w->mutex);
        w->done = true;
    }
    w->saved.notify_all();
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Watch* w = watch;
    if (w && w->previous)
        w->previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (!w || !DisplayLoss::saysConnectionLost(message))
        return;
    if (onWindowThread()) {
        saveOnce();
        return;
    }
    // Another thread of Qt's: the window's thread saves (from its event loop,
    // or when it finds the loss itself) while this one waits.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { saveOnce(); }, Qt::QueuedConnection);
    std::unique_lock lock(w->mutex);
    // Returns when the save has finished or after kWaitMs, 5000 ms, whichever comes first.
    w->saved.wait_for(lock, std::chrono::milliseconds(DisplayLoss::kWaitMs), [w] { return w->done; });
}

} // namespace

DisplayLoss::DisplayLoss(std::function<void()> save)
{
    watch = new Watch;
    watch->save = std::move(save);
    // The earlier handler is kept so every message still reaches it.
    watch->previous = qInstallMessageHandler(onMessage);
}

DisplayLoss::~DisplayLoss()
{
    // The earlier handler goes back first, then the global pointer is cleared, then the Watch is
    // freed.
    qInstallMessageHandler(watch->previous);
    Watch* w = watch;
    watch = nullptr;
    delete w;
}

bool DisplayLoss::saysConnectionLost(const QString& message)
{
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

} // namespace zandor
