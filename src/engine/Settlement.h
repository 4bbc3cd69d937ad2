#pragma once
// Settles a drawn outcome: computes the spin's win, takes a paid spin's bet and
// counts its statistics, applies the payout control, animates the reels, and
// settles the win (sounds, jackpot, presentation, free spins, credit, gamble).

#include "window/SpinRecord.h"

#include <cstdint>
#include <vector>

namespace zandor {

class FreeSpins;
class Jackpots;
class MainWindow;
class ReelAnimation;

class Settlement {
public:
    Settlement(MainWindow& window, ReelAnimation& reels, FreeSpins& freeSpins, Jackpots& jackpots)
        : w(window), reels(reels), freeSpins(freeSpins), jackpots(jackpots)
    {
    }

    // Returns false when the payout control threw the outcome away (everything it
    // changed is restored and the caller draws again); true once the outcome has
    // been animated and settled.
    bool settleSpin();

    // The payout control: draws from 1 to machinepay and returns true when the
    // outcome on the reels is kept.
    bool keepOutcome();

private:
    void settlePaid();
    // Tells what the kept outcome is: a paid spin with its bet, or a free spin.
    void tellKept(std::vector<SpinRecord::Line> paidLines, std::int32_t creditBefore);
    void markReel3Bell();

    MainWindow& w;
    ReelAnimation& reels;
    FreeSpins& freeSpins;
    Jackpots& jackpots;
};

} // namespace zandor
