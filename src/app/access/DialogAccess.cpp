/*
 * Registers the window with AccessRegistry for its lifetime, as a window object without figures or
 * news, and turns the tools' presses and focus moves into the window's own presses and repaints.
 */
#include "DialogAccess.h"

#include "AccessRegistry.h"
#include "WindowAccessible.h"

#include <QAccessible>
#include <QTimer>

namespace zandor {

DialogAccess::DialogAccess(QWidget& window, FocusChain& focus, std::function<QRect(const Control&)> screenRect,
                           std::function<void()> changed)
    : window_(window), focus_(focus), screenRect_(std::move(screenRect)), changed_(std::move(changed))
{
    AccessRegistry::add(&window_, [this] { return new WindowAccessible(*this, nullptr); });
}

DialogAccess::~DialogAccess() { AccessRegistry::remove(&window_); }

void DialogAccess::press(Control& control)
{
    // The tool's call returns at once; the press comes as a click would.
    QTimer::singleShot(0, &window_, [this, &control] {
        FocusChain::press(control);
        changed_();
    });
}

void DialogAccess::focusMoved()
{
    changed_();
    // Only the repaint is needed while no tool listens.
    if (!QAccessible::isActive())
        return;
    auto* a = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(&window_));
    if (QAccessibleInterface* child = a ? a->focusChild() : nullptr) {
        QAccessibleEvent e(child, QAccessible::Focus);
        QAccessible::updateAccessibility(&e);
    }
}

} // namespace zandor
