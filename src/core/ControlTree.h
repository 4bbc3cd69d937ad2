#pragma once
// All controls of one window, in creation order, with a revision number that
// changes whenever something a player could see changes. The front end repaints
// only when the revision moves, and only where the changed controls lie.
#include "Control.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zandor {

class ControlTree {
public:
    Control& add(std::string name, int index, ControlKind kind, Control* parent = nullptr);

    const std::deque<Control>& controls() const { return controls_; }
    std::deque<Control>& controls() { return controls_; }
    // Finds a control by name and index (0 for a control that is not in an array).
    Control* find(const std::string& name, int index = 0);

    std::uint64_t revision() const { return revision_; }
    // Called after every visible change of a control (the app asks for a repaint
    // of the place it covered and covers now).
    std::function<void(const Control&)> onChange;
    // Runs the handler of a control's event: at once unless set. The game hands
    // them to its scheduler, so that an event from outside any handler (the
    // player's) runs as a handler of its own, and one raised in code inside a
    // handler runs to its end before the code goes on.
    std::function<void(const std::function<void()>&)> dispatch;
    void handle(const std::function<void()>& handler)
    {
        if (dispatch)
            dispatch(handler);
        else
            handler();
    }

private:
    friend class Control;
    void touch(const Control& changed);

    std::deque<Control> controls_;
    std::uint64_t revision_ = 0;
};

} // namespace zandor
