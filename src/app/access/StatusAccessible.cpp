/*
 * Holds the news as a read-only notification placed on a strip one pixel high along the top of the
 * game window.
 */
#include "StatusAccessible.h"

#include <QWindow>

namespace zandor {

QWindow* StatusAccessible::window() const { return host_.widget().windowHandle(); }

QRect StatusAccessible::rect() const
{
    const QWidget& w = host_.widget();
    return QRect(w.mapToGlobal(QPoint(0, 0)), QSize(w.width(), 1));
}

QAccessible::State StatusAccessible::state() const
{
    QAccessible::State s;
    s.readOnly = true;
    return s;
}

} // namespace zandor
