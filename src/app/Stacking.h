#pragma once
// The order in which the window's controls lie on top of each other: a
// container before its children, children in creation order (later ones on
// top), and the lines of a surface before everything else drawn on it.
#include "core/ControlTree.h"

#include <vector>

namespace zandor {

class Stacking {
public:
    explicit Stacking(ControlTree& tree) : tree_(tree) {}

    // Every control, bottom first.
    const std::vector<Control*>& bottomUp();

private:
    void collect(const std::vector<std::vector<Control*>>& children, Control* parent);

    ControlTree& tree_;
    std::vector<Control*> order_;
    std::size_t built_ = 0; // number of controls when the order was built
};

} // namespace zandor
