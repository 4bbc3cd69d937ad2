#pragma once
// A whole game window on a virtual clock with scripted draws, recorded sounds,
// scripted message boxes and links that are only recorded, and no window system
// around it (or one that records what it is asked, with RecordingHost).
#include "FakeLinks.h"
#include "RecordingSound.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandom.h"
#include "core/MemoryHistoryStore.h"
#include "core/MemorySettingsStore.h"
#include "core/VirtualClock.h"
#include "game/Zandor.h"
#include "window/PlayDefaults.h"

#include <gtest/gtest.h>
#include <memory>

namespace zandor::test {

// ClockT is the game's clock: a VirtualClock or a test clock built on it;
// HostT the window system around the game.
template <class ClockT = VirtualClock, class HostT = NoWindowHost>
class BasicGameWorld {
public:
    BasicGameWorld()
    {
        PlayDefaults::start(mod);
        game = std::make_unique<Zandor>(Services{scheduler, random, sound, dialogs, store, host, links, history}, mod);
    }

    // Lets ms of game time pass at the top level.
    void run(std::int64_t ms)
    {
        scheduler.runFor(ms, [this](std::int64_t t) { clock.set(t); });
    }
    // The player presses and releases bet picture k.
    void bet(int k)
    {
        g().c.pplay(k).mouseDown();
        g().c.pplay(k).mouseUp();
    }
    // Plays one spin at bet picture k on the given stops (paid outcome kept).
    void spin(std::initializer_list<int> stops, int k = 1, int bellCoin = 2)
    {
        random.outcome(stops, bellCoin, 1);
        bet(k);
    }
    // The main window's model: its controls, timers, state and key preview.
    MainWindow& g() { return game->window; }
    WindowState& st() { return game->window.st; }

    ClockT clock;
    Scheduler scheduler{clock};
    ScriptedRandom random;
    RecordingSound sound;
    ScriptedDialogs dialogs;
    MemorySettingsStore store;
    HostT host;
    FakeLinks links;
    MemoryHistoryStore history;
    Modzandor mod;
    std::unique_ptr<Zandor> game;
};

// The same as a test fixture.
template <class ClockT = VirtualClock, class HostT = NoWindowHost>
class BasicGameFixture : public ::testing::Test, public BasicGameWorld<ClockT, HostT> {
};

using GameWorld = BasicGameWorld<>;
using GameFixture = BasicGameFixture<>;

} // namespace zandor::test
