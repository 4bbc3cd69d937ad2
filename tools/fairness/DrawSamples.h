#pragma once
// Draws made the way the game makes them: reel stops by the game's own outcome
// draw, and gamble cards by the gamble's own guess handler on a headless game,
// both from the RandomSource they are given.
#include "core/RandomSource.h"

#include <array>
#include <vector>

namespace zandor::fairness {

struct DrawSamples {
    struct Stops {
        std::array<std::vector<int>, 6> byReel; // reels 1..5, one stop per outcome
        std::vector<int> inOrder;               // every stop in the order drawn
    };
    // The stops of `outcomes` outcomes (five draws each).
    static Stops reelStops(RandomSource& random, long outcomes);
    // The cards (1..4) of `count` gamble guesses on red, each on a new one-coin
    // gamble.
    static std::vector<int> cards(RandomSource& random, long count);
};

} // namespace zandor::fairness
