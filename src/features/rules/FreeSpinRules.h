#pragma once
// The rules of the free-spin feature: the scatters that trigger it, the spins a
// trigger awards, the multiplier draw and when a free spin draws one. The game
// and the pay sheet both read them.
#include <array>
#include <cstddef>

namespace zandor {

struct FreeSpinRules {
    // Scatters and wilds in view that trigger the feature (or retrigger it).
    static constexpr int kScattersToTrigger = 3;
    static constexpr bool triggers(int scatters) { return scatters >= kScattersToTrigger; }

    // The multiplier draw, the one table of it: the draw runs from 1 up through
    // the bands in this order, each band taking `draws` numbers (1 is x10, 2-5 x5,
    // 6-14 x3, 15-25 x2), and shows the badge animation from `frame` on.
    struct DrawBand {
        int multiplier;
        int draws;
        int frame;
    };
    static constexpr std::array<DrawBand, 4> kDrawBands{{{10, 1, 18}, {5, 4, 14}, {3, 9, 10}, {2, 11, 6}}};

    // Multipliers a free spin can carry, in the order the chain numbers them (1:
    // no multiplier drawn).
    static constexpr std::array<int, 5> kMultipliers{1, 2, 3, 5, 10};
    // Numbers a draw runs over (1 to 25).
    static constexpr int kDrawRange = [] {
        int n = 0;
        for (const DrawBand& b : kDrawBands)
            n += b.draws;
        return n;
    }();
    // Chance of each of kMultipliers in draws out of kDrawRange when one is drawn.
    static constexpr std::array<int, kMultipliers.size()> kDrawWeights = [] {
        std::array<int, kMultipliers.size()> weights{};
        for (std::size_t i = 0; i < kMultipliers.size(); ++i)
            for (const DrawBand& b : kDrawBands)
                if (b.multiplier == kMultipliers[i])
                    weights[i] += b.draws;
        return weights;
    }();

    // The band of a draw r from 1 to kDrawRange.
    static constexpr const DrawBand& bandForDraw(int r)
    {
        for (const DrawBand& b : kDrawBands) {
            if (r <= b.draws)
                return b;
            r -= b.draws;
        }
        return kDrawBands.back();
    }
    // Multiplier for a draw r from 1 to 25.
    static constexpr int multiplierForDraw(int r) { return bandForDraw(r).multiplier; }
    // First picture of the multiplier's badge animation for a draw r.
    static constexpr int multiplierFrameForDraw(int r) { return bandForDraw(r).frame; }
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
// Every band's multiplier is one the chain knows, and every draw of the range has one.
static_assert([] {
    int weights = 0;
    for (int w : FreeSpinRules::kDrawWeights)
        weights += w;
    return weights == FreeSpinRules::kDrawRange && FreeSpinRules::kDrawWeights[0] == 0;
}());
static_assert(FreeSpinRules::multiplierFrameForDraw(1) == 18 && FreeSpinRules::multiplierFrameForDraw(14) == 10 &&
              FreeSpinRules::multiplierFrameForDraw(15) == 6);

} // namespace zandor
