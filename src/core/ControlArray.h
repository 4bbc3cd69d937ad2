#pragma once
// A control array addressed from 1, as the game's windows number most of their
// controls, or from another first index (a few arrays count from 0).
#include "ControlTree.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zandor {

class ControlArray {
public:
    ControlArray() = default;
    ControlArray(ControlTree& tree, const std::string& name, int count, ControlKind kind, Control* parent = nullptr,
                 int first = 1)
        : first_(first)
    {
        for (int i = first; i < first + count; ++i)
            items_.push_back(&tree.add(name, i, kind, parent));
    }

    // Adds an existing control as the next element.
    void append(Control& control) { items_.push_back(&control); }

    int size() const { return static_cast<int>(items_.size()); }
    int first() const { return first_; }
    bool has(int index) const { return index >= first_ && index < first_ + size(); }
    // An index outside the array is a failing statement; callers that may pass
    // one check has() first (the game skips such statements).
    Control& operator()(int index) const
    {
        if (!has(index))
            throw std::out_of_range("control index");
        return *items_[index - first_];
    }
    template <class F>
    void each(F f) const
    {
        for (Control* c : items_)
            f(*c);
    }

private:
    int first_ = 1;
    std::vector<Control*> items_;
};

} // namespace zandor
