#pragma once
// The game's clock in real time. A pause or an animation frame runs a nested
// event loop that leaves player input queued, so the window keeps painting
// while the game waits; letting pending input run delivers what is queued.
#include "core/Clock.h"

#include <QElapsedTimer>

#include <functional>

namespace zandor {

class AppClock : public Clock {
public:
    static constexpr std::int64_t kFrameNs = 16'666'667; // one refresh of a 60 Hz display

    AppClock();

    std::int64_t now() const override { return elapsed_.elapsed(); }
    void pause(int ms) override;
    // Paints now, then waits until one display refresh has passed since the frame before.
    void frame() override;
    void deliverInput() override;

    // Paints the window at once; set by the window.
    std::function<void()> paintNow;

private:
    void waitUntil(std::int64_t deadlineNs);

    QElapsedTimer elapsed_;
    std::int64_t lastFrameNs_ = -kFrameNs;
};

} // namespace zandor
