#pragma once
// The keyboard on the game window: Tab and Shift+Tab move the focus over the
// window's controls, Enter presses the focused one, and a ring drawn round it
// shows where it is once the keyboard has moved it. A press of the pointer
// hides the ring (the focus stays where it was). Nothing of this is drawn for
// a player who never presses Tab.
#include "core/FocusChain.h"

#include <QKeyEvent>
#include <QPainter>

#include <functional>

namespace zandor {

class FocusRing {
public:
    // deviceRect: where a control lies on the window's surface (device pixels);
    // scale: device pixels to a pixel of the design.
    FocusRing(FocusChain& chain, std::function<QRect(const Control&)> deviceRect, std::function<double()> scale)
        : chain_(chain), deviceRect_(std::move(deviceRect)), scale_(std::move(scale))
    {
    }

    // Tab, Shift+Tab and Enter (Enter only while the ring shows); true when the
    // key was taken.
    bool key(const QKeyEvent& e);
    // Where the ring is drawn (device pixels), empty while none shows.
    QRect place() const;
    // Draws it over what the painter (in device pixels) has painted.
    void paint(QPainter& p) const;
    void hide() { chain_.hideRing(); }

private:
    int penWidth() const;

    FocusChain& chain_;
    std::function<QRect(const Control&)> deviceRect_;
    std::function<double()> scale_;
};

} // namespace zandor
