#include "QtWindowHost.h"

#include "StartupTrace.h"

#include <QApplication>
#include <QEvent>
#include <QSessionManager>
#include <QWidget>

namespace zandor {

QtWindowHost::QtWindowHost(QWidget& window) : window_(window) {}

QtWindowHost::~QtWindowHost() { window_.removeEventFilter(this); }

void QtWindowHost::connect(GameLifecycle& lifecycle)
{
    lifecycle_ = &lifecycle;
    window_.installEventFilter(this);
    signals_ = std::make_unique<ShutdownSignals>([this](int) {
        if (lifecycle_ && lifecycle_->ending())
            giveUpWaiting();
        else
            endFromOutside();
    });
    auto* app = qApp;
#if QT_CONFIG(sessionmanager)
    QObject::connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { endFromOutside(); });
#endif
    QObject::connect(app, &QCoreApplication::aboutToQuit, this, [this] { endFromOutside(); });
}

void QtWindowHost::endFromOutside()
{
    if (lifecycle_ && !lifecycle_->ending()) {
        StartupTrace::mark("ending");
        lifecycle_->endGame();
    }
}

void QtWindowHost::giveUpWaiting()
{
    // Whatever the end waits for (a message box about the save) is given up:
    // every event loop is left, so the program always ends when told again.
    QCoreApplication::exit(0);
}

bool QtWindowHost::eventFilter(QObject* watched, QEvent* event)
{
    // The close event (QueryUnload): never refused, it ends the game first.
    if (watched == &window_ && event->type() == QEvent::Close && lifecycle_) {
        if (!lifecycle_->ending())
            StartupTrace::mark("ending");
        lifecycle_->queryUnload();
    }
    return false;
}

void QtWindowHost::placeAtTopLeft() { window_.move(0, 0); }

void QtWindowHost::showWindow() { window_.show(); }

void QtWindowHost::setDefaultPointer()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    window_.unsetCursor();
}

void QtWindowHost::closeAndQuit()
{
    // The close raises the close event (and so EndGame once more) unless the
    // window is already closing; the program then leaves its event loops, also
    // one a message box runs before the main loop has started (quit() would
    // leave only a running main loop).
    window_.close();
    QCoreApplication::exit(0);
}

} // namespace zandor
