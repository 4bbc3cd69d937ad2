#pragma once
// Time as the game sees it. Tests use a virtual clock that only moves when told;
// the app uses real time and keeps painting while the game pauses.
#include <cstdint>

namespace zandor {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed start.
    virtual std::int64_t now() const = 0;
    // A blocking pause: no game timer and no player input runs during it.
    virtual void pause(int ms) = 0;
    // Waits for the next shown frame of an animation (no timers, no input).
    virtual void frame() = 0;
    // Lets the platform deliver waiting input (the app hands it to the controls).
    virtual void deliverInput() = 0;
};

} // namespace zandor
