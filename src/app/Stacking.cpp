/*
 * Builds the list of every control from bottom to top and keeps it until the number of controls
 * changes. Controls are grouped under their parents, lines go first in each group, and the groups
 * are then walked depth first from the window's own children.
 */
#include "Stacking.h"

#include <algorithm>

namespace zandor {

const std::vector<Control*>& Stacking::bottomUp()
{
    auto& controls = tree_.controls();
    // An empty tree rebuilds on each call, because order_ stays empty.
    if (built_ == controls.size() && !order_.empty())
        return order_;
    // children[0] holds the window's own children; children[order + 1] those of a control.
    std::vector<std::vector<Control*>> children(controls.size() + 1);
    for (Control& c : controls)
        children[c.parent() ? c.parent()->order() + 1 : 0].push_back(&c);
    for (auto& list : children)
        std::stable_partition(list.begin(), list.end(), [](Control* c) { return c->kind() == ControlKind::Line; });
    order_.clear();
    collect(children, nullptr);
    built_ = controls.size();
    return order_;
}

void Stacking::collect(const std::vector<std::vector<Control*>>& children, Control* parent)
{
    // Depth first: each control is followed at once by all of its descendants, so a container lies
    // below everything inside it.
    for (Control* c : children[parent ? parent->order() + 1 : 0]) {
        order_.push_back(c);
        collect(children, c);
    }
}

} // namespace zandor
