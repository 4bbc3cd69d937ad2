/*
 * Holds the Tab order as a list of stops, each a control with an optional condition, and decides
 * case by case whether a stop takes the focus now. step walks the list round from the current
 * holder, moveTo records the new holder and tells onMove, and activate and press turn Enter into
 * the mouse events a pointer would raise.
 */
#include "FocusChain.h"

namespace zandor {

void FocusChain::add(Control& control, std::function<bool()> when)
{
    stops_.push_back({&control, std::move(when)});
}

bool FocusChain::hoverOnly(const Control& c)
{
    return c.onMouseMove && !c.onMouseDown && !c.onMouseUp && !c.onClick;
}

bool FocusChain::takes(const Stop& s) const
{
    const Control& c = *s.control;
    if (c.kind() == ControlKind::Hidden || c.kind() == ControlKind::Line || !c.reachable())
        return false;
    if (!c.onMouseDown && !c.onMouseUp && !c.onClick && !c.onMouseMove)
        return false;
    return !s.when || s.when();
}

int FocusChain::indexOf(const Control* control) const
{
    for (std::size_t i = 0; i < stops_.size(); ++i)
        if (stops_[i].control == control)
            return static_cast<int>(i);
    // -1 also when the control is null, as current_ is before the first move.
    return -1;
}

bool FocusChain::takesFocus(const Control& control) const
{
    const int i = indexOf(&control);
    return i >= 0 && takes(stops_[static_cast<std::size_t>(i)]);
}

std::vector<Control*> FocusChain::stops() const
{
    std::vector<Control*> now;
    for (const Stop& s : stops_)
        if (takes(s))
            now.push_back(s.control);
    return now;
}

std::vector<Control*> FocusChain::all() const
{
    std::vector<Control*> every;
    for (const Stop& s : stops_)
        every.push_back(s.control);
    return every;
}

bool FocusChain::step(int direction)
{
    const int n = static_cast<int>(stops_.size());
    if (n == 0)
        return false;
    const int from = indexOf(current_);
    // Before the first move Tab starts at the first stop, Shift+Tab at the last.
    int i = from >= 0 ? from : (direction > 0 ? -1 : n);
    // At most n tries, so a chain where nothing takes the focus ends in false; the current stop
    // itself is the last one tried.
    for (int k = 0; k < n; ++k) {
        // Wraps both ways: with n = 3 and i = 0 going back, ((0 - 1) % 3 + 3) % 3 = 2.
        i = ((i + direction) % n + n) % n;
        if (takes(stops_[static_cast<std::size_t>(i)])) {
            ring_ = true;
            moveTo(stops_[static_cast<std::size_t>(i)].control);
            return true;
        }
    }
    return false;
}

bool FocusChain::focus(Control& control)
{
    if (!takesFocus(control))
        return false;
    moveTo(&control);
    return true;
}

void FocusChain::moveTo(Control* control)
{
    Control* from = current_;
    current_ = control;
    // onMove runs only when the holder changes; a Tab that lands on the same control sets ring_
    // but calls nothing.
    if (from != control && onMove)
        onMove(from);
}

bool FocusChain::activate()
{
    if (!ringShown())
        return false;
    press(*current_);
    return true;
}

void FocusChain::press(Control& c)
{
    if (hoverOnly(c)) {
        c.mouseMove();
        return;
    }
    // Down, up, then click, in the order a pointer press raises them; the click is ignored if the
    // handlers left the control unreachable.
    c.mouseDown(1);
    c.mouseUp(1);
    c.click();
}

} // namespace zandor
