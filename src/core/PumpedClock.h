#pragma once
// Game time as the app's event loop makes it, for the runs that play the game
// headless with a player's input: wherever the game lets pending events run,
// the desktop delivers the input whose moment has come, and then the app's
// timer pump runs the game's due timers. The pump is armed again after every
// input and after its own run, as the app's is, and never runs inside a
// blocking pause.
#include "Scheduler.h"
#include "VirtualClock.h"

#include <functional>

namespace zandor {

class PumpedClock : public VirtualClock {
public:
    using VirtualClock::VirtualClock;

    void deliverInput() override { deliverAndPump(); }

    // Delivers input; true when there was some.
    std::function<bool()> onInput;
    Scheduler* scheduler = nullptr;

protected:
    void deliverAndPump()
    {
        if (onInput && onInput())
            armed_ = true;
        if (!armed_ || !scheduler || scheduler->holding())
            return;
        const std::int64_t due = scheduler->nextDue();
        if (due < 0 || due > now())
            return;
        armed_ = false;
        scheduler->runDue();
        armed_ = true;
    }

private:
    bool armed_ = true;
};

} // namespace zandor
