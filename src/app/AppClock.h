#pragma once
// The game's clock in real time, and the pace of its animation frames. The
// event loop (SchedulerPump) drives the game: a handler that pauses or waits for
// a frame goes back to the loop, which keeps painting and takes it up again.
#include "core/Clock.h"

#include <QElapsedTimer>

#include <functional>

namespace zandor {

class AppClock : public Clock {
public:
    static constexpr std::int64_t kFrameNs = 16'666'667; // one refresh of a 60 Hz display

    AppClock();

    std::int64_t now() const override { return elapsed_.elapsed(); }
    // Paints what changed now, and answers when one display refresh will have
    // passed since the frame before.
    std::int64_t frameDue() override;

    // Paints the window at once; set by the window.
    std::function<void()> paintNow;

private:
    QElapsedTimer elapsed_;
    std::int64_t lastFrameNs_ = -kFrameNs;
};

} // namespace zandor
