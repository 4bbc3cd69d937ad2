#pragma once
// The window system's connection lost while the game runs (the X server or the
// Wayland compositor gone): Qt says so in a warning and ends the program at
// once, with exit() on X11 (whose handlers run after Qt has taken down parts of
// itself) and with _exit() on Wayland (no handler runs at all). This watches
// Qt's messages for that warning and runs the given save on the window's
// thread before Qt ends the program, while everything is still whole. The
// thread that found the loss (on Wayland also Qt's event thread) waits for the
// save, a few seconds at most. Only one instance may exist.
#include <QString>

#include <functional>

namespace zandor {

class DisplayLoss {
public:
    explicit DisplayLoss(std::function<void()> save);
    ~DisplayLoss(); // Qt's messages go where they went before
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;

    // True for Qt's words on a lost connection to the window system.
    static bool saysConnectionLost(const QString& message);
    // The longest another thread waits for the save.
    static constexpr int kWaitMs = 5000;
};

} // namespace zandor
