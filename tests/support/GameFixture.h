#pragma once
// A whole game window on a virtual clock with scripted draws, recorded sounds,
// scripted message boxes and links that are only recorded, a settings store in
// memory, and no window system around it (or one that records what it is asked,
// with RecordingHost). The game is not started: a test fills the store first
// where it starts from a saved record, then calls game->lifecycle.load().
#include "FakeLinks.h"
#include "RecordingSound.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandom.h"
#include "core/MemoryHistoryStore.h"
#include "core/MemorySettingsStore.h"
#include "core/VirtualClock.h"
#include "engine/rules/ReelStrips.h"
#include "game/Zandor.h"
#include "window/PlayDefaults.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace zandor::test {

// Stops of reels 1 to 5.
using Stops = std::array<int, 5>;

// Outcomes at 25 lines (stops of reels 1 to 5).
namespace outcomes {
// Paid spins (normal strips).
constexpr Stops kThreeScatters{1, 1, 1, 1, 7};  // a wild on reel 2 and two scatters: pays 5 x bet
constexpr Stops kFourScatters{1, 1, 1, 5, 7};   // pays 10 x bet
constexpr Stops kFiveScatters{10, 1, 1, 5, 7};  // pays 20 x bet and 48 on lines
constexpr Stops kBells{6, 14, 4, 1, 1};         // bells on reels 1, 2, 3 (reel 3's counts with coin 1); no win
constexpr Stops kNothing{14, 21, 13, 17, 12};   // no win, no scatter, wild or bell
// Free spins (free strips on reels 1-3).
constexpr Stops kFreeNothing{1, 3, 2, 1, 1};    // no win, no wild
constexpr Stops kFreeWin15{1, 3, 20, 1, 1};     // 15 on lines, no wild
constexpr Stops kFreeWild5{1, 1, 12, 1, 1};     // a wild on reel 2 (draws a multiplier), 5 on lines
constexpr Stops kFreeRetrigger{1, 1, 1, 1, 7};  // three scatters and wilds, a wild on reel 2: 125
} // namespace outcomes

// ClockT is the game's clock: a VirtualClock or a test clock built on it;
// HostT the window system around the game; StoreT the settings store (a memory
// store, or one made to fail).
template <class ClockT = VirtualClock, class HostT = NoWindowHost, class StoreT = MemorySettingsStore>
class BasicGameWorld {
public:
    BasicGameWorld()
    {
        PlayDefaults::start(mod);
        build(store);
    }
    // Leaves the game to build(), for a test whose game saves through a store of
    // its own making over this world's services (one that tells the player
    // through `dialogs`, say), or keeps no history.
    struct BuildLater {};
    explicit BasicGameWorld(BuildLater) { PlayDefaults::start(mod); }
    // A handler still waiting on the loop stops while the game is whole.
    ~BasicGameWorld() { scheduler.halt(); }
    BasicGameWorld(const BasicGameWorld&) = delete;
    BasicGameWorld& operator=(const BasicGameWorld&) = delete;
    void build(SettingsStore& over) { build(over, history); }
    // A game over `kept` for its history; with noHistory() it is a game without
    // a player's history, which also saves no record as money settles.
    void build(SettingsStore& over, HistoryStore& kept)
    {
        game = std::make_unique<Zandor>(Services{scheduler, random, sound, dialogs, over, host, links, kept}, mod);
    }

    // Lets ms of game time pass at the top level.
    void run(std::int64_t ms)
    {
        scheduler.runFor(ms, [this](std::int64_t t) { clock.set(t); });
    }
    // The player presses and releases bet picture k.
    void bet(int k)
    {
        scheduler.run([this, k] {
            g().c.pplay(k).mouseDown();
            g().c.pplay(k).mouseUp();
        });
        finishHandler();
    }
    // Driven by an event loop, a handler that waits has returned to it: the
    // loop takes it to its end, as a game that drives itself does at once.
    void finishHandler()
    {
        if (scheduler.loopDriven())
            run(0);
    }
    // The player presses and releases the line button that plays `lines` lines
    // (a number one of the buttons offers).
    void playLines(int lines)
    {
        int k = 1;
        while (k <= 5 && LineSelection::linesForButton(k) != lines)
            ++k;
        ASSERT_LE(k, 5) << "no line button plays " << lines << " lines";
        scheduler.run([this, k] {
            g().c.payline(k).mouseDown();
            g().c.payline(k).mouseUp();
        });
        finishHandler();
        EXPECT_EQ(st().LinesPlayed, lines) << "the line buttons could not be pressed";
    }
    // Plays one spin at bet picture k on the given stops (paid outcome kept).
    void spin(std::initializer_list<int> stops, int k = 1, int bellCoin = 2)
    {
        random.outcome(stops, bellCoin, 1);
        bet(k);
    }
    // Plays a paid spin of three scatters and wilds at 25 lines and bet picture k:
    // the feature starts, and its first free spin waits for the free-spin timer.
    void enterFeature(int k = 1)
    {
        if (st().LinesPlayed != 25)
            playLines(25);
        const Stops& s = outcomes::kThreeScatters;
        spin({s[0], s[1], s[2], s[3], s[4]}, k);
        ASSERT_EQ(st().FreeSpinMode, -1) << "no feature started";
    }
    // Lets game time pass until the next free spin has been settled (at most 10 s);
    // false when none was.
    bool nextFreeSpin()
    {
        const auto played = st().FreeSpinsPlayed;
        for (int ms = 0; ms < 10000 && st().FreeSpinsPlayed == played; ms += 100)
            run(100);
        return st().FreeSpinsPlayed != played;
    }
    // Plays the feature's free spins on stops that win nothing (reel 3's coin on
    // 2, every outcome kept) until its total waits for the take-win button (at
    // most 2 minutes of game time).
    void playFeatureOut()
    {
        random.whenEmpty = [stop = 0](int n) mutable {
            return n == ReelStrips::kStops ? outcomes::kFreeNothing[static_cast<std::size_t>(stop++ % 5)]
                   : n == 2               ? 2
                                          : 1;
        };
        for (int ms = 0; ms < 120000 && !g().c.takewin.visible(); ms += 100)
            run(100);
        random.whenEmpty = nullptr;
        ASSERT_TRUE(g().c.takewin.visible()) << "the feature did not end";
    }
    // The main window's model: its controls, timers, state and key preview.
    MainWindow& g() { return game->window; }
    WindowState& st() { return game->window.st; }

    ClockT clock;
    Scheduler scheduler{clock};
    ScriptedRandom random;
    RecordingSound sound;
    ScriptedDialogs dialogs;
    StoreT store;
    HostT host;
    FakeLinks links;
    MemoryHistoryStore history;
    Modzandor mod;
    std::unique_ptr<Zandor> game;
};

// The same as a test fixture.
template <class ClockT = VirtualClock, class HostT = NoWindowHost, class StoreT = MemorySettingsStore>
class BasicGameFixture : public ::testing::Test, public BasicGameWorld<ClockT, HostT, StoreT> {
protected:
    using BasicGameWorld<ClockT, HostT, StoreT>::BasicGameWorld;
};

using GameWorld = BasicGameWorld<>;
using GameFixture = BasicGameFixture<>;

} // namespace zandor::test
