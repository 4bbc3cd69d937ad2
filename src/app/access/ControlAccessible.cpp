/*
 * Answers the tools' questions about one control from the control itself and from the host. Names
 * and tips come from the control, its screen place and focus from the host, and a press or focus
 * request goes back to the host.
 */
#include "ControlAccessible.h"

#include "window/ControlNames.h"

#include <QWindow>

namespace zandor {

QWindow* ControlAccessible::window() const { return host_.widget().windowHandle(); }

QString ControlAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return QString::fromStdString(ControlNames::of(control_));
    case QAccessible::Description:
        // A control without a tip is described by its tag instead.
        return QString::fromStdString(control_.tooltip().empty() ? control_.tag() : control_.tooltip());
    default:
        return {};
    }
}

QRect ControlAccessible::rect() const { return host_.screenRect(control_); }

QAccessible::State ControlAccessible::state() const
{
    QAccessible::State s;
    s.disabled = !control_.enabled();
    s.invisible = !control_.shown();
    s.offscreen = !control_.shown();
    s.focusable = host_.focus().takesFocus(control_);
    // Focused only while the chain's current control is this one and the window itself has the
    // keyboard focus; while the window lacks the keyboard focus, the control reads as not focused.
    s.focused = host_.focus().current() == &control_ && host_.widget().hasFocus() && s.focusable;
    return s;
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList ControlAccessible::actionNames() const
{
    // The same list in every state (tools address actions by their place in
    // it); a control out of reach does nothing.
    return {pressAction(), setFocusAction()};
}

void ControlAccessible::doAction(const QString& name)
{
    if (name == pressAction()) {
        if (control_.reachable())
            host_.press(control_);
    } else if (name == setFocusAction()) {
        // The tools hear of the move only when the chain actually took it.
        if (host_.focus().focus(control_))
            host_.focusMoved();
    }
}

QStringList ControlAccessible::keyBindingsForAction(const QString& name) const
{
    return name == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
}

} // namespace zandor
