/*
 * Adds controls to the window's deque, whose emplace_back keeps references to earlier controls
 * valid, finds them by name and index, and counts each change in the revision before onChange
 * hears of it.
 */
#include "ControlTree.h"

namespace zandor {

Control& ControlTree::add(std::string name, int index, ControlKind kind, Control* parent)
{
    // The creation position: 0 for the first control added.
    const int order = static_cast<int>(controls_.size());
    return controls_.emplace_back(*this, std::move(name), index, kind, parent, order);
}

Control* ControlTree::find(const std::string& name, int index)
{
    for (Control& c : controls_)
        if (c.name() == name && c.index() == index)
            return &c;
    return nullptr;
}

void ControlTree::touch(const Control& changed)
{
    ++revision_;
    if (onChange)
        onChange(changed);
}

} // namespace zandor
