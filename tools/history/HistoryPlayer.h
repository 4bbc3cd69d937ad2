#pragma once
// Plays games through the whole headless game on a virtual clock, as a player
// would: chooses lines and a bet, inserts notes when the credit runs short,
// sometimes gambles a win (red, taken at once when it doubles), collects free
// spins with TAKE WIN and waits out jackpots. The draws are seeded, so the same
// seed plays the same games. Used to make the histories the history window's
// pictures and benchmarks show.
#include "core/HistoryStore.h"
#include "core/MemorySettingsStore.h"
#include "core/SeededRandom.h"
#include "core/VirtualClock.h"
#include "game/Zandor.h"
#include "window/PlayDefaults.h"

#include <algorithm>
#include <deque>
#include <chrono>
#include <memory>
#include <random>

namespace zandor::tools {

// The draws chosen first, then the seeded generator's.
class ChosenRandom : public RandomSource {
public:
    explicit ChosenRandom(unsigned seed) : rest_(seed) {}
    int draw(int n) override
    {
        if (chosen.empty())
            return rest_.draw(n);
        const int v = chosen.front();
        chosen.pop_front();
        return std::clamp(v, 1, n);
    }
    // Reels 1 and 2, the reel-3 coin, reels 3 to 5, then the draws after them.
    void outcome(std::initializer_list<int> s, int coin = 2, std::initializer_list<int> after = {1})
    {
        auto r = s.begin();
        chosen.insert(chosen.end(), {r[0], r[1], coin, r[2], r[3], r[4]});
        chosen.insert(chosen.end(), after);
    }
    std::deque<int> chosen;

private:
    SeededRandom rest_;
};

class HistoryPlayer {
public:
    HistoryPlayer(HistoryStore& store, unsigned seed)
        : random_(seed), choices_(seed), scheduler_(clock_)
    {
        PlayDefaults::start(mod_);
        mod_.currentplayer = "Zandor";
        game = std::make_unique<Zandor>(Services{scheduler_, random_, sound_, dialogs_, settings_, host_, noLinks(), store},
                                        mod_);
        // About three quarters of a minute a game (a game's time is taken once its
        // bet is counted), ending now.
        game->history.wallClock = [this] { return start_ + std::int64_t{mod_.games} * 45'000 + clock_.now() % 30'000; };
    }

    // Plays games until `games` more paid spins have been played.
    void play(int games)
    {
        const int target = mod_.games + games;
        start_ = wallNow() - std::int64_t{target + 1} * 45'000;
        while (mod_.games < target)
            playOne();
    }

    // Plays `before` games, then the features one after the other (a free-spin
    // feature with a multiplier and a retrigger, a major jackpot, a win doubled
    // on red, a win lost on black), then `after` games.
    void playWithFeatures(int before, int after)
    {
        start_ = wallNow() - std::int64_t{mod_.games + before + 4 + after + 1} * 45'000;
        const int first = mod_.games;
        while (mod_.games < first + before)
            playOne();
        MainControls& c = game->window.c;
        finish();
        c.payline(5).mouseDown();
        c.payline(5).mouseUp();
        random_.outcome({1, 1, 1, 1, 7});               // three scatters
        random_.outcome({1, 1, 12, 1, 1}, 2, {6, 1});   // a wild: x3
        random_.outcome({1, 1, 1, 1, 7}, 2, {15, 1});   // a retrigger at x2
        spin(1);
        finish();
        random_.outcome({6, 14, 4, 1, 1}, 1, {1, 10, 7}); // three bells; the ball stops on the major
        spin(1);
        finish();
        random_.outcome({3, 1, 8, 4, 16});               // 64, doubled on red (hearts)
        spin(1);
        gambleOn(c.gamble.betred, 1);
        if (game->gamble.open())
            c.gamble.cancelbet.click();
        random_.outcome({3, 1, 8, 4, 16});               // 64, lost on black (diamonds)
        spin(2);
        gambleOn(c.gamble.betblack, 3);
        const int end = mod_.games + after;
        while (mod_.games < end)
            playOne();
        finish();
    }

    std::unique_ptr<Zandor> game;

private:
    static std::int64_t wallNow()
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    int pick(int n) { return std::uniform_int_distribution<int>(1, n)(choices_); }
    void run(int ms)
    {
        scheduler_.runFor(ms, [this](std::int64_t t) { clock_.set(t); });
    }
    void press(Control& c)
    {
        c.mouseDown();
        c.mouseUp();
        c.click();
    }
    // Finishes what the last game left: free spins, a jackpot, the take-win.
    void finish()
    {
        MainControls& c = game->window.c;
        WindowState& st = game->window.st;
        for (int i = 0; i < 600 && (st.FreeSpinMode == -1 || game->jackpots.running()); ++i)
            run(500);
        if (c.takewin.reachable())
            press(c.takewin);
        run(600);
    }
    void spin(int k)
    {
        if (mod_.bank < 25 * 5) {
            press(game->window.c.notes);
            run(4000);
        }
        game->window.c.pplay(k).mouseDown();
        game->window.c.pplay(k).mouseUp();
        run(800);
    }
    void gambleOn(Control& guess, int card)
    {
        MainControls& c = game->window.c;
        c.doublebutton.mouseDown();
        c.doublebutton.mouseUp();
        if (!game->gamble.open())
            return;
        random_.chosen.push_front(card);
        guess.click();
        run(3500);
    }
    void playOne()
    {
        MainControls& c = game->window.c;
        WindowState& st = game->window.st;
        finish();
        if (st.LinesPlayed == 0 || pick(20) == 1) {
            const int lines = st.LinesPlayed == 0 ? 5 : pick(5);
            c.payline(lines).mouseDown();
            c.payline(lines).mouseUp();
        }
        const int k = pick(3);
        if (mod_.bank < st.LinesPlayed * std::max<int>(1, k == 3 ? 3 : k) * 2 || mod_.bank < 25 * 3) {
            press(c.notes);
            run(4000);
        }
        const int games = mod_.games;
        c.pplay(k).mouseDown();
        c.pplay(k).mouseUp();
        run(800);
        if (mod_.games == games)
            return;
        // Sometimes the win is gambled on red and taken when it doubles.
        if (c.doublebutton.reachable() && st.FreeSpinMode == 0 && pick(6) == 1) {
            c.doublebutton.mouseDown();
            c.doublebutton.mouseUp();
            if (game->gamble.open()) {
                c.gamble.betred.click();
                run(500);
                if (game->gamble.open())
                    c.gamble.cancelbet.click();
            }
        }
    }

    VirtualClock clock_;
    ChosenRandom random_;
    std::mt19937 choices_;
    Scheduler scheduler_;
    SilentOutput sound_;
    SilentDialogs dialogs_;
    MemorySettingsStore settings_;
    NoWindowHost host_;
    Modzandor mod_;
    std::int64_t start_ = 0;
};

} // namespace zandor::tools
