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
    // When the game drives itself (tests, tools): a blocking pause, in which no
    // game timer and no player input runs; the wait for the next shown frame of
    // an animation; the platform delivering the input that has come.
    virtual void pause(int) {}
    virtual void frame() {}
    virtual void deliverInput() {}
    // When an event loop drives the game: shows the frame drawn so far and
    // answers when the next one is due.
    virtual std::int64_t frameDue() { return now(); }
};

} // namespace zandor
