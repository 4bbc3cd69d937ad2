#pragma once
// What the accessible objects of a window drawn by the game ask of it: the
// widget, the screen place of one of its controls, a press of a control (as
// the pointer gives it, with the outcome shown) and its keyboard focus.
#include "core/FocusChain.h"

#include <QRect>
#include <QWidget>

namespace zandor {

class AccessHost {
public:
    virtual ~AccessHost() = default;
    virtual QWidget& widget() = 0;
    // The control's place on the screen, in the screen's pixels.
    virtual QRect screenRect(const Control& control) = 0;
    virtual void press(Control& control) = 0;
    virtual FocusChain& focus() = 0;
    // The focus moved (by an assistive tool): the ring's place changed.
    virtual void focusMoved() = 0;
};

} // namespace zandor
