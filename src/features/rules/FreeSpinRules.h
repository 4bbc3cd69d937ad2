#pragma once
// The rules of the free-spin feature: the scatters that trigger it, the spins a
// trigger awards, the multiplier draw and when a free spin draws one. The game
// and the pay sheet both read them.
#include <array>

namespace zandor {

struct FreeSpinRules {
    // Scatters and wilds in view that trigger the feature (or retrigger it).
    static constexpr int kScattersToTrigger = 3;
    static constexpr bool triggers(int scatters) { return scatters >= kScattersToTrigger; }

    // Multipliers a free spin can carry, in the order the chain numbers them.
    static constexpr std::array<int, 5> kMultipliers{1, 2, 3, 5, 10};
    // Chance of each multiplier in twenty-fifths when one is drawn (1 to 25: 1 is
    // x10, 2-5 x5, 6-14 x3, 15-25 x2).
    static constexpr std::array<int, 5> kDrawWeights{0, 11, 9, 4, 1};
    static constexpr int kDrawRange = 25;

    // Multiplier for a draw r from 1 to 25.
    static constexpr int multiplierForDraw(int r)
    {
        if (r == 1) return 10;
        if (r <= 5) return 5;
        if (r <= 14) return 3;
        return 2;
    }
    // First picture of the multiplier's badge animation for a draw r (x10 18,
    // x5 14, x3 10, x2 6).
    static constexpr int multiplierFrameForDraw(int r)
    {
        switch (multiplierForDraw(r)) {
        case 10: return 18;
        case 5: return 14;
        case 3: return 10;
        default: return 6;
        }
    }
    // Added to the spins awarded for a (re)trigger with this many scatters and
    // wilds; 0 below three.
    static constexpr int award(int scatters)
    {
        switch (scatters) {
        case 3: return 11;
        case 4: return 16;
        case 5: return 21;
        default: return scatters > 5 ? 21 : 0;
        }
    }
    // Free spins that follow a first trigger: the triggering spin counts as one.
    static constexpr int spinsAfterTrigger(int scatters) { return award(scatters) - 1; }
    // A free spin draws a new multiplier when a wild shows on reel 2 or 3, or on
    // reel 4 while two or more scatters and wilds show or a played line pays for
    // four or more symbols.
    static constexpr bool drawsMultiplier(bool wild2, bool wild3, bool wild4, int scatters, int longestPlayedWin)
    {
        return wild2 || wild3 || (wild4 && (scatters >= 2 || longestPlayedWin >= 4));
    }
    // Idle ticks (100 ms each) the next free spin waits after a settlement.
    static constexpr int kIdleTicksBetweenSpins = 25;
};

static_assert(FreeSpinRules::spinsAfterTrigger(3) == 10 && FreeSpinRules::spinsAfterTrigger(5) == 20);
static_assert(FreeSpinRules::multiplierFrameForDraw(1) == 18 && FreeSpinRules::multiplierFrameForDraw(14) == 10 &&
              FreeSpinRules::multiplierFrameForDraw(15) == 6);

} // namespace zandor
