#pragma once
#include <chrono>

namespace zandor {

// One request to the sound channel, as the game made it.
struct SoundRequest {
    using Clock = std::chrono::steady_clock;
    bool stop = true; // ends what plays and starts nothing
    bool looped = false;
    int sound = 0;
    Clock::time_point at;
};

} // namespace zandor
