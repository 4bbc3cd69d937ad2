#pragma once
// Plays free-spin features by the feature's rules on the engine's own outcome
// recording and line evaluation, with real random draws: the check of the
// free-spin chain, and the feature part of a simulation while the game model does
// not play the feature itself.
#include "engine/rules/PayoutRule.h"
#include "core/RandomSource.h"
#include "window/WindowState.h"

#include <cstdint>

namespace zandor::paysheet {

class FeatureSimulation {
public:
    FeatureSimulation(RandomSource& random, int lines, int machinepay);

    // The free spins that follow a first trigger with `scatters` scatters and wilds:
    // their total win in coins per coin bet per line.
    std::int64_t play(int scatters);
    // Free spins played so far, and draws the payout control threw away.
    std::int64_t spinsPlayed() const { return spins_; }
    std::int64_t rejected() const { return rejected_; }

private:
    // One kept free spin: its win after the multiplier.
    std::int64_t spin();

    RandomSource& random_;
    int machinepay_;
    WindowState st_;
    std::int64_t spins_ = 0, rejected_ = 0;
};

} // namespace zandor::paysheet
