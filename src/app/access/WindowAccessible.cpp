/*
 * Builds the window's children on the first question and keeps them in one list: the chain's
 * controls first, then the figures, then the news last. Every child is registered with Qt for an
 * id and deleted through that id when the window object goes. The lookups by control, by position
 * and by focus rely on that order.
 */
#include "WindowAccessible.h"

#include "ControlAccessible.h"
#include "ReadOutAccessible.h"
#include "StatusAccessible.h"

#include <algorithm>

namespace zandor {

WindowAccessible::WindowAccessible(AccessHost& host, const ReadOuts* readOuts)
    : QAccessibleWidget(&host.widget(), QAccessible::Window), host_(host), readOuts_(readOuts)
{
}

WindowAccessible::~WindowAccessible()
{
    for (QAccessible::Id id : ids_)
        QAccessible::deleteAccessibleInterface(id);
}

void WindowAccessible::build() const
{
    if (!children_.empty())
        return;
    // The children take this object as their parent, which the const build must hand over as a
    // plain pointer.
    auto* self = const_cast<WindowAccessible*>(this);
    for (Control* c : host_.focus().all())
        children_.push_back(new ControlAccessible(host_, *c, self));
    controls_ = children_.size();
    if (readOuts_) {
        for (const ReadOuts::ReadOut& r : readOuts_->all())
            children_.push_back(new ReadOutAccessible(host_, r, self));
        children_.push_back(new StatusAccessible(host_, self));
    }
    for (QAccessibleInterface* child : children_)
        ids_.push_back(QAccessible::registerAccessibleInterface(child));
}

int WindowAccessible::childCount() const
{
    build();
    return static_cast<int>(children_.size());
}

QAccessibleInterface* WindowAccessible::child(int index) const
{
    build();
    return index >= 0 && index < static_cast<int>(children_.size()) ? children_[std::size_t(index)] : nullptr;
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    build();
    const auto it = std::find(children_.begin(), children_.end(), child);
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

QAccessibleInterface* WindowAccessible::childAt(int x, int y) const
{
    build();
    // The topmost shown control there: the later ones lie on top.
    for (std::size_t i = controls_; i-- > 0;) {
        const auto* c = static_cast<ControlAccessible*>(children_[i]);
        if (c->control().shown() && c->rect().contains(x, y))
            return children_[i];
    }
    return nullptr;
}

QAccessibleInterface* WindowAccessible::focusChild() const
{
    build();
    const Control* focused = host_.focus().current();
    // A current control that takes no focus gives no focus child.
    if (!focused || !host_.focus().takesFocus(*focused))
        return nullptr;
    return childShowing(*focused);
}

QAccessibleInterface* WindowAccessible::childShowing(const Control& control) const
{
    build();
    for (std::size_t i = 0; i < controls_; ++i)
        if (&static_cast<ControlAccessible*>(children_[i])->control() == &control)
            return children_[i];
    if (const ReadOuts::ReadOut* r = readOuts_ ? readOuts_->showing(control) : nullptr) {
        // The figure's place in ReadOuts::all gives its child: with 5 controls, the figure at
        // index 2 is child 7.
        const auto index = static_cast<std::size_t>(r - readOuts_->all().data());
        return children_[controls_ + index];
    }
    return nullptr;
}

StatusAccessible* WindowAccessible::status() const
{
    build();
    // The news is the last child, and exists only for a window with figures.
    return readOuts_ ? static_cast<StatusAccessible*>(children_.back()) : nullptr;
}

} // namespace zandor
