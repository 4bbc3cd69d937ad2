#pragma once
// The keyboard focus of one window: the controls that can take it, in the order
// Tab walks them, and the one that holds it. A control takes the focus while a
// player could press it (enabled and shown, with a handler for the pointer) and
// any condition of its own holds. The focus stays with its control while that
// control is out of reach for a moment (the pressed look of a spin, a disabled
// panel) and the next Tab goes on from it; the ring that shows it is drawn only
// once the player has moved it with the keyboard. Enter presses the focused
// control the way the pointer does.
#include "ControlTree.h"

#include <functional>
#include <vector>

namespace zandor {

class FocusChain {
public:
    // Adds a control as the next stop; `when`, if given, must also hold for it
    // to take the focus.
    void add(Control& control, std::function<bool()> when = {});

    // True while the control is in the chain and takes the focus now.
    bool takesFocus(const Control& control) const;
    // The controls that take the focus now, in order.
    std::vector<Control*> stops() const;
    // Every control in the chain, whatever its state.
    std::vector<Control*> all() const;

    // The control holding the focus (null before the first move); it may be out
    // of reach for now.
    Control* current() const { return current_; }
    // The focus is shown (a ring) while it is on a control that takes it and
    // the player has moved it with the keyboard since the last pointer press.
    bool ringShown() const { return ring_ && current_ && takesFocus(*current_); }
    void hideRing() { ring_ = false; }

    // Tab and Shift+Tab: the next or previous control that takes the focus,
    // going round; false (and nothing changes) when none does.
    bool next() { return step(+1); }
    bool previous() { return step(-1); }
    // Puts the focus on a control of the chain (an assistive tool asked for it);
    // false when it does not take the focus.
    bool focus(Control& control);
    // Enter: presses the focused control when the ring is shown and it takes
    // the focus; false otherwise (the key then goes where it went before).
    bool activate();
    // Presses a control as a click of the pointer does: a control that only
    // follows the pointer (hovering shows something) is hovered.
    static void press(Control& control);
    // True for a control whose only handler is the pointer moving over it.
    static bool hoverOnly(const Control& control);

    // Called after the focus moved, with the control it left (or null).
    std::function<void(Control* from)> onMove;

private:
    struct Stop {
        Control* control;
        std::function<bool()> when;
    };
    bool step(int direction);
    int indexOf(const Control* control) const;
    bool takes(const Stop& stop) const;
    void moveTo(Control* control);

    std::vector<Stop> stops_;
    Control* current_ = nullptr;
    bool ring_ = false;
};

} // namespace zandor
