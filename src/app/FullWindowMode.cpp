#include "FullWindowMode.h"

#include <QGuiApplication>
#include <QScreen>

namespace zandor {

void FullWindowMode::enter()
{
    if (!window_)
        return;
    if (!active_)
        normal_ = window_->geometry();
    active_ = true;
    const QRect screen = window_->screen()->geometry();
    // Window managers that know full-screen windows take it from the state; the
    // geometry serves the others (and no window manager at all). A Wayland
    // compositor always sizes a full-screen window itself, and the size the
    // window has when the compositor's answer comes is the one it returns to:
    // that must still be the normal size, so none is set here.
    window_->setWindowState(window_->windowState() | Qt::WindowFullScreen);
    if (!onWayland())
        window_->setGeometry(screen);
    window_->show();
}

bool FullWindowMode::onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void FullWindowMode::leave()
{
    if (!window_ || !active_)
        return;
    active_ = false;
    window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
    window_->setGeometry(normal_);
    window_->show();
}

} // namespace zandor
