#pragma once
// A whole game window with nothing outside it: a virtual clock, no sound, no
// message boxes, a settings store in memory and the given random source.
#include "core/MemorySettingsStore.h"
#include "core/VirtualClock.h"
#include "game/Zandor.h"

#include <memory>

namespace zandor::paysheet {

class HeadlessGame {
public:
    HeadlessGame(RandomSource& random, int machinepay)
    {
        mod.machinepay = static_cast<std::int16_t>(machinepay);
        mod.reelspeed = 1;
        game = std::make_unique<Zandor>(Services{scheduler, random, sound, dialogs, store, host}, mod);
    }
    // Lets ms of game time pass at the top level of the event loop.
    void run(std::int64_t ms)
    {
        scheduler.runFor(ms, [this](std::int64_t t) { clock.set(t); });
    }

    VirtualClock clock;
    Scheduler scheduler{clock};
    SilentOutput sound;
    SilentDialogs dialogs;
    MemorySettingsStore store;
    NoWindowHost host;
    Modzandor mod;
    std::unique_ptr<Zandor> game;
};

} // namespace zandor::paysheet
