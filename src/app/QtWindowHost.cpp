#include "QtWindowHost.h"

#include "DialogWindow.h"
#include "Placement.h"

#include <QApplication>
#include <QEvent>
#include <QSessionManager>
#include <QWidget>

#include <algorithm>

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

void QtWindowHost::setBusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

void QtWindowHost::showDialog(const std::string& name)
{
    const auto it = dialogs_.find(name);
    if (it == dialogs_.end() || !it->second)
        return;
    // The other windows take the main window's scale, and never shrink below
    // their designed size.
    double zoom = 1;
    if (window_)
        zoom = std::max(1.0, std::min(window_->width() / Placement::kDesignWidth,
                                      window_->height() / Placement::kDesignHeight));
    it->second->showFromModel(zoom);
}

void QtWindowHost::hideDialog(const std::string& name)
{
    const auto it = dialogs_.find(name);
    if (it != dialogs_.end() && it->second)
        it->second->hide();
}

void QtWindowHost::closeAndQuit()
{
    // The close raises the close event (and so EndGame once more) unless the
    // window is already closing; the program then leaves its event loops.
    window_->close();
    QCoreApplication::quit();
}

} // namespace zandor
