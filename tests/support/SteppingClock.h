#pragma once
// A virtual clock that tells the test about every blocking pause and every shown
// frame of an animation (where the game holds timers and input), and about every
// point where the game lets pending events run (where input is delivered).
#include "core/VirtualClock.h"

#include <functional>

namespace zandor::test {

class SteppingClock : public VirtualClock {
public:
    void pause(int ms) override
    {
        VirtualClock::pause(ms);
        paused += ms;
        ++pauses;
        if (onStep)
            onStep();
    }
    void frame() override
    {
        VirtualClock::frame();
        if (onStep)
            onStep();
    }
    void deliverInput() override
    {
        if (onInput)
            onInput();
    }
    std::function<void()> onStep;
    std::function<void()> onInput;
    long paused = 0;
    long pauses = 0;
};

} // namespace zandor::test
