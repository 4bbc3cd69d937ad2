/*
 * Each setter stores its field only when the new value differs, then calls changed(), which passes
 * this control to its tree's touch(); setting an equal value touches nothing. Mouse input, click()
 * and press() wrap the user's callback in tree_.handle. Their conditions are tested inside the
 * wrapped step, when it runs. Option controls sharing a parent form a group: setValue(true) on one
 * turns the others off.
 */
#include "Control.h"
#include "ControlTree.h"

namespace zandor {

Control::Control(ControlTree& tree, std::string name, int index, ControlKind kind, Control* parent, int order)
    : tree_(tree), name_(std::move(name)), index_(index), kind_(kind), parent_(parent), order_(order)
{
}

// Visible only when this control and every ancestor are visible; the loop ends at a control with
// no parent.
bool Control::shown() const
{
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_)
            return false;
    return true;
}

void Control::changed() { tree_.touch(*this); }

void Control::setVisible(bool on)
{
    if (visible_ != on) {
        visible_ = on;
        changed();
    }
}

void Control::setEnabled(bool on)
{
    if (enabled_ != on) {
        enabled_ = on;
        changed();
    }
}

void Control::setText(std::string text)
{
    if (text_ != text) {
        text_ = std::move(text);
        changed();
    }
}

void Control::setPicture(PictureRef picture)
{
    if (!(picture_ == picture)) {
        picture_ = std::move(picture);
        changed();
    }
}

void Control::setPlace(Place place)
{
    if (!(place_ == place)) {
        place_ = place;
        changed();
    }
}

void Control::move(int left, int top) { setPlace({left, top, place_.width, place_.height}); }

void Control::setEnds(LineEnds ends)
{
    if (!(ends_ == ends)) {
        ends_ = ends;
        changed();
    }
}

void Control::setColour(std::uint32_t rgb)
{
    if (colour_ != rgb) {
        colour_ = rgb;
        changed();
    }
}

void Control::setValue(bool on)
{
    // Only option controls hold a value, and setting the value already held does nothing, so the
    // click callback does not run twice.
    if (kind_ != ControlKind::Option || value_ == on)
        return;
    // The siblings are turned off first; each of them is touched, but none runs its click
    // callback, because only a change to on does.
    if (on)
        for (Control& other : tree_.controls())
            if (&other != this && other.kind_ == ControlKind::Option && other.parent_ == parent_)
                other.setValue(false);
    value_ = on;
    changed();
    // onClick is tested again inside the step, since it may be cleared before the step runs.
    if (on && onClick)
        tree_.handle([this] {
            if (onClick)
                onClick();
        });
}

void Control::mouseDown(int button)
{
    tree_.handle([this, button] {
        if (reachable() && onMouseDown)
            onMouseDown(button);
    });
}

void Control::mouseUp(int button)
{
    // Only enabled_ is tested here, not reachable() as in the other mouse handlers.
    tree_.handle([this, button] {
        if (enabled_ && onMouseUp)
            onMouseUp(button);
    });
}

void Control::mouseMove()
{
    tree_.handle([this] {
        if (reachable() && onMouseMove)
            onMouseMove();
    });
}

void Control::click()
{
    // Tested at once, before any step is queued, unlike the mouse handlers.
    if (!reachable())
        return;
    if (kind_ == ControlKind::Option)
        setValue(true);
    else
        tree_.handle([this] {
            if (onClick)
                onClick();
        });
}

// Runs at once, not through handle. The key code is passed by reference, so the callback can
// change it for the caller.
void Control::keyPress(int& keyCode)
{
    if (reachable() && onKeyPress)
        onKeyPress(keyCode);
}

// No visibility or enabled test: onClick runs whenever it is set.
void Control::press()
{
    tree_.handle([this] {
        if (onClick)
            onClick();
    });
}

} // namespace zandor
