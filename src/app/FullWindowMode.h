#pragma once
// The large mode of the game window: the window fills the screen it is on and
// the game's design is drawn at the screen's size (aspect kept, bars where the
// shapes differ), as a display switched to the design's size would show it. The
// display's own mode is never changed, so nothing of the system has to be put
// back: a program killed in the large mode leaves the screen as it was.
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace zandor {

class FullWindowMode {
public:
    void setWindow(QWidget& window) { window_ = &window; }

    // The window over the whole of its screen; the normal window is remembered.
    void enter();
    // The normal window back, where and as large as it was (nothing when the
    // window is not in the large mode).
    void leave();
    bool active() const { return active_; }

private:
    static bool onWayland();

    QPointer<QWidget> window_;
    QRect normal_; // the window's place before the large mode, frame excluded
    bool active_ = false;
};

} // namespace zandor
