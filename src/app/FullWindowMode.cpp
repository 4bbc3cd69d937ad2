#include "FullWindowMode.h"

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
    // geometry serves the others (and no window manager at all).
    window_->setWindowState(window_->windowState() | Qt::WindowFullScreen);
    window_->setGeometry(screen);
    window_->show();
}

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
