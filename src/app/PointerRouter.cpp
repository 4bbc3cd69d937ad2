#include "PointerRouter.h"

#include "Placement.h"

namespace zandor {

bool PointerRouter::takesPointer(const Control& c)
{
    return c.kind() != ControlKind::Hidden && c.kind() != ControlKind::Line && c.shown();
}

bool PointerRouter::covers(const Control& c, QPointF point)
{
    // Inside the control and inside every container that clips it.
    for (const Control* a = &c; a; a = a->parent())
        if (!Placement::rect(*a).contains(point))
            return false;
    return true;
}

Control* PointerRouter::controlAt(QPointF point)
{
    const auto& order = stacking_.bottomUp();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (takesPointer(**it) && covers(**it, point))
            return *it;
    return nullptr;
}

void PointerRouter::press(QPointF point, int button)
{
    if (captured_ && button != capturedButton_)
        return; // a second button while one is held changes nothing
    captured_ = controlAt(point);
    capturedButton_ = button;
    if (captured_)
        captured_->mouseDown(button);
}

void PointerRouter::release(QPointF point, int button)
{
    Control* c = captured_;
    if (!c || button != capturedButton_)
        return;
    captured_ = nullptr;
    // The release goes to the control that took the press.
    c->mouseUp(button);
    if (button == 1 && covers(*c, point))
        c->click();
}

bool PointerRouter::move(QPointF point)
{
    Control* c = captured_ ? captured_ : controlAt(point);
    if (c)
        c->mouseMove();
    return c != nullptr;
}

std::string PointerRouter::tooltipAt(QPointF point)
{
    const Control* c = controlAt(point);
    return c && c->enabled() ? c->tooltip() : std::string();
}

} // namespace zandor
