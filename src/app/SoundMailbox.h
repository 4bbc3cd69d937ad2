#pragma once
// The one-place mailbox between the game's thread and the sound thread: a new
// request replaces the one still waiting. Held only for a copy, never while
// anything plays.
#include "SoundRequest.h"

#include <mutex>
#include <optional>

namespace zandor {

struct SoundMailbox {
    std::mutex lock;
    std::optional<SoundRequest> waiting;
    bool wakePosted = false; // the sound thread has been told to take it
    bool closing = false;    // the program is ending: no more requests
};

} // namespace zandor
