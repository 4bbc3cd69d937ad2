#pragma once
// Hands the pointer to the controls the way a window system does: the topmost
// shown control under the pointer takes it (a child over its container, a later
// control over an earlier one); a disabled control swallows it. The control
// that took a press also gets its release, even when the press hid it (the
// pressed look of a picture button), and a release over it is a click.
// Points are in design pixels.
#include "Stacking.h"

#include <QPointF>

#include <string>

namespace zandor {

class PointerRouter {
public:
    explicit PointerRouter(ControlTree& tree) : stacking_(tree) {}

    // The topmost shown control at the point, or null (only the window is there).
    Control* controlAt(QPointF point);
    // button: 1 left, 2 right, 4 middle.
    void press(QPointF point, int button);
    void release(QPointF point, int button);
    // The move goes to the control under the pointer (or the one holding a
    // press); false when there is none: the pointer is over the window's bare
    // surface.
    bool move(QPointF point);
    // Another window took the pointer while a button was held (a dialog opened
    // by the press): the release will go there, so the press is over. The
    // control that held it gets no release and no click.
    void dropPress() { captured_ = nullptr; }
    // The tip of the control under the pointer (empty over a disabled one).
    std::string tooltipAt(QPointF point);

private:
    static bool takesPointer(const Control& c);
    static bool covers(const Control& c, QPointF point);

    Stacking stacking_;
    Control* captured_ = nullptr;
    int capturedButton_ = 0;
};

} // namespace zandor
