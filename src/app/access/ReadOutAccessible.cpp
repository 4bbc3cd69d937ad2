/*
 * Gives the tools a figure's spoken text and bare value from ReadOuts, and its screen place from
 * the controls that draw it.
 */
#include "ReadOutAccessible.h"

#include <QWindow>

namespace zandor {

QWindow* ReadOutAccessible::window() const { return host_.widget().windowHandle(); }

QString ReadOutAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return QString::fromStdString(ReadOuts::spoken(readOut_));
    case QAccessible::Value:
        return QString::fromStdString(readOut_.value());
    default:
        return {};
    }
}

QRect ReadOutAccessible::rect() const
{
    QRect r;
    // The union of the shown sources only; with none shown the rectangle stays empty.
    for (const Control* c : readOut_.sources)
        if (c->shown())
            r |= host_.screenRect(*c);
    return r;
}

QAccessible::State ReadOutAccessible::state() const
{
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = !readOut_.shown();
    return s;
}

} // namespace zandor
