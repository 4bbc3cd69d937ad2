#pragma once
#include "Clock.h"

namespace zandor {

// A clock for tests and simulations: time moves only by pauses, frames and
// Scheduler::runFor.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(int frameMs = 16) : frameMs_(frameMs) {}
    std::int64_t now() const override { return now_; }
    void pause(int ms) override { now_ += ms > 0 ? ms : 0; }
    void frame() override { now_ += frameMs_; ++frames_; }
    void deliverInput() override {}
    std::int64_t frameDue() override
    {
        ++frames_;
        return now_ + frameMs_;
    }

    void set(std::int64_t t) { now_ = t; }
    long frames() const { return frames_; }

private:
    std::int64_t now_ = 0;
    int frameMs_;
    long frames_ = 0;
};

} // namespace zandor
