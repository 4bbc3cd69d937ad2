#pragma once
// A whole game window with nothing outside it: a virtual clock, no sound, no
// message boxes, a settings store in memory and the given random source.
#include "core/MemorySettingsStore.h"
#include "core/VirtualClock.h"
#include "game/Zandor.h"

#include <memory>
#include <stdexcept>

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
    // The player presses and releases the bet picture k (1..6).
    void bet(int k)
    {
        Control& picture = game->window.c.pplay(k);
        picture.mouseDown();
        picture.mouseUp();
    }
    struct Collected {
        std::int32_t win = 0; // the feature total, the triggering spin's win included
        int freeSpins = 0;    // free spins played
    };
    // After a paid spin: lets game time pass until a jackpot it won is paid and
    // a free-spin feature it won has played, and collects the feature's total
    // with the take-win button as the player does.
    Collected playFeaturesOut()
    {
        const MainWindow& w = game->window;
        Collected got;
        for (int s = 0; game->jackpots.running() || w.st.FreeSpinsAwarded > 0; ++s) {
            if (s > 1000000)
                throw std::runtime_error("a feature or jackpot did not end");
            if (w.c.takewin.reachable()) {
                got.freeSpins = w.st.FreeSpinsPlayed - 1;
                w.c.takewin.click();
                got.win = w.st.CollectedWin;
            } else {
                run(500);
            }
        }
        return got;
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
