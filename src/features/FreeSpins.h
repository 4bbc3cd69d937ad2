#pragma once
// The free-spin feature. Three or more scatters and wilds in a settled spin award
// 10, 15 or 20 free spins (and 11, 16 or 21 more when they show again during the
// feature); the free spins play themselves on the free strips at the triggering
// spin's bet, two and a half seconds apart, and their wins add up in FeatureWin,
// times a multiplier that a wild draws. The player collects the total with the
// take-win button.
//
// The settlement calls the steps of a spin in this order: applyMultiplier (and
// voidSpin when the payout control throws the spin away), outcomeKept, trigger,
// settleFreeSpin.
#include <cstdint>

namespace zandor {

class FreeSpinBanners;
class Jackpots;
class MainWindow;
struct WindowState;

class FreeSpins {
public:
    FreeSpins(MainWindow& window, FreeSpinBanners& banners, Jackpots& jackpots)
        : w(window), banners(banners), jackpots(jackpots)
    {
    }

    // Draws a new multiplier (x2, x3, x5 or x10) and its badge picture.
    void freespinbusiness();
    // Free-spin step of the settlement: a wild on reel 2 or 3 (or on reel 4 with
    // scatters or a long line win) draws a new multiplier; SpinWin is multiplied
    // by the multiplier in force, and counted in the statistic total.
    void applyMultiplier();
    // The payout control threw a free spin away: it counts for nothing and the
    // multiplier starts again from 1.
    void voidSpin();
    // The payout control kept the outcome.
    void outcomeKept();
    // Three or more scatters and wilds in a settled spin (a first trigger or a
    // retrigger): the spin's win enters FeatureWin, the awarded banner slides in,
    // the panel goes and more spins are awarded.
    void trigger();
    // Settlement of a spin made while the feature runs, the triggering spin
    // included: its win, the spins left, and the end of the feature.
    void settleFreeSpin();
    // One tick of Timerrespin: presses the spin button of the bet once the pause
    // after the last settlement is over (and no jackpot is being decided).
    void respinTick();

    // The game ends: a feature in progress plays its remaining free spins at once,
    // by the same rules and without being shown, and its whole total is credited.
    // It does so once; the window's own feature state is left as it stands.
    void settleAtExit();
    // Free spins still owed to the player: awarded and not yet kept (none once
    // the end has settled the feature).
    int spinsOwed() const;

private:
    void freespinbusiness(WindowState& st);
    void applyMultiplier(WindowState& st);
    void voidSpin(WindowState& st);
    // One free spin decided on st without display: drawn until the payout control
    // keeps one, multiplied, and told as a free spin played; returns its win.
    std::int32_t playAtOnce(WindowState& st);
    void endFeature();

    MainWindow& w;
    FreeSpinBanners& banners;
    Jackpots& jackpots;

    // The spin between its kept outcome and the end of its settlement.
    struct Pending {
        bool uncounted = false;      // not yet counted in FreeSpinsPlayed
        int award = 0;               // spins it awards, not yet added to FreeSpinsAwarded
        bool triggerCounted = false; // its trigger counted in howmanyspins
    };
    Pending pending_;
    bool settledAtExit_ = false;
};

} // namespace zandor
