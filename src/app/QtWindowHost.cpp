#include "QtWindowHost.h"

#include "StartupTrace.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>

namespace zandor {

QtWindowHost::~QtWindowHost()
{
    if (window_)
        window_->removeEventFilter(this);
}

void QtWindowHost::connect(GameLifecycle& lifecycle)
{
    lifecycle_ = &lifecycle;
    window_->installEventFilter(this);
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
        end([this] { lifecycle_->endGame(); });
    }
}

void QtWindowHost::end(std::function<void()> handler)
{
    // The end does not wait for the handler under way: that one stops at its wait.
    if (model_)
        model_->svc.scheduler.interrupt(std::move(handler));
    else
        handler();
}

void QtWindowHost::giveUpWaiting()
{
    // Whatever the end waits for (a message box about the save) is given up:
    // every event loop is left, so the program always ends when told again.
    QCoreApplication::exit(0);
}

bool QtWindowHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_ || event->type() != QEvent::Close || !lifecycle_)
        return false;
    // The close box of a disabled window does nothing (another window of the
    // game is open over it); the program's own close goes through.
    if (event->spontaneous() && model_ && !model_->enabled) {
        event->ignore();
        return true;
    }
    // The close event (QueryUnload): never refused, it ends the game first.
    if (!lifecycle_->ending())
        StartupTrace::mark("ending");
    end([this] { lifecycle_->queryUnload(); });
    return false;
}

void QtWindowHost::placeAtTopLeft()
{
    if (!fullWindow_.active()) // the large window lies over the whole screen already
        window_->move(0, 0);
}

void QtWindowHost::showWindow()
{
    if (holdShow_) {
        showWanted_ = true;
        return;
    }
    window_->show();
}

void QtWindowHost::showHeld()
{
    holdShow_ = false;
    if (showWanted_ && window_) {
        showWanted_ = false;
        window_->show();
    }
}

void QtWindowHost::setDefaultPointer()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    window_->unsetCursor();
}

ScreenSize QtWindowHost::screenSize()
{
    const QScreen* screen = window_ ? window_->screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize();
    return {size.width(), size.height()};
}

void QtWindowHost::setDisplayResolution(int, int) { fullWindow_.enter(); }

void QtWindowHost::restoreDisplayResolution() { fullWindow_.leave(); }
void QtWindowHost::setBusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

QWidget* QtWindowHost::dialog(const std::string& name) const
{
    const auto it = dialogs_.find(name);
    return it == dialogs_.end() ? nullptr : it->second.data();
}

void QtWindowHost::showDialog(const std::string& name)
{
    const auto maker = makers_.find(name);
    if (maker == makers_.end() || dialog(name))
        return;
    QWidget* shown = maker->second();
    dialogs_[name] = shown;
    // Shown once the handler that loads it has filled it: its first picture is
    // complete.
    QTimer::singleShot(0, shown, [this, name, shown] {
        if (dialog(name) != shown)
            return;
        shown->show();
        shown->raise();
        shown->activateWindow(); // the keyboard goes to it
    });
}

void QtWindowHost::hideDialog(const std::string& name)
{
    const auto it = dialogs_.find(name);
    if (it == dialogs_.end())
        return;
    if (QWidget* shown = it->second.data()) {
        shown->hide();
        shown->deleteLater(); // the handler that hides it may still be running in it
    }
    dialogs_.erase(it);
    if (window_)
        window_->activateWindow();
}

void QtWindowHost::closeAndQuit()
{
    // The close raises the close event (and so EndGame once more) unless the
    // window is already closing; the program then leaves its event loops, also
    // one a message box runs before the main loop has started (quit() would
    // leave only a running main loop).
    window_->close();
    QCoreApplication::exit(0);
}

} // namespace zandor
