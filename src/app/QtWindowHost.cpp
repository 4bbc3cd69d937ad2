#include "QtWindowHost.h"

#include <QApplication>
#include <QEvent>
#include <QSessionManager>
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
    signals_ = std::make_unique<ShutdownSignals>([this](int) { endFromOutside(); });
    auto* app = qApp;
#if QT_CONFIG(sessionmanager)
    QObject::connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { endFromOutside(); });
#endif
    QObject::connect(app, &QCoreApplication::aboutToQuit, this, [this] { endFromOutside(); });
}

void QtWindowHost::endFromOutside()
{
    if (lifecycle_ && !lifecycle_->ending())
        lifecycle_->endGame();
}

bool QtWindowHost::eventFilter(QObject* watched, QEvent* event)
{
    // The close event (QueryUnload): never refused, it ends the game first.
    if (watched == window_ && event->type() == QEvent::Close && lifecycle_)
        lifecycle_->queryUnload();
    return false;
}

void QtWindowHost::placeAtTopLeft() { window_->move(0, 0); }

void QtWindowHost::showWindow() { window_->show(); }

void QtWindowHost::setDefaultPointer()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    window_->unsetCursor();
}

void QtWindowHost::closeAndQuit()
{
    // The close raises the close event (and so EndGame once more) unless the
    // window is already closing; the program then leaves its event loops.
    window_->close();
    QCoreApplication::quit();
}

} // namespace zandor
