#pragma once
// Joins one of the game's other drawn windows (the pay table, the about
// window) to the assistive tools: its buttons, by the words on them, with
// their press and focus actions.
#include "AccessHost.h"

#include <functional>

namespace zandor {

class DialogAccess : public AccessHost {
public:
    // screenRect: a control's place on the screen; changed: after a press or
    // a move of the focus (the window repaints).
    DialogAccess(QWidget& window, FocusChain& focus, std::function<QRect(const Control&)> screenRect,
                 std::function<void()> changed);
    ~DialogAccess() override;
    DialogAccess(const DialogAccess&) = delete;
    DialogAccess& operator=(const DialogAccess&) = delete;

    QWidget& widget() override { return window_; }
    QRect screenRect(const Control& control) override { return screenRect_(control); }
    void press(Control& control) override;
    FocusChain& focus() override { return focus_; }
    void focusMoved() override;

private:
    QWidget& window_;
    FocusChain& focus_;
    std::function<QRect(const Control&)> screenRect_;
    std::function<void()> changed_;
};

} // namespace zandor
