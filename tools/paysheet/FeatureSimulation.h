#pragma once
// Plays free-spin features through the whole headless game model: a paid spin is
// made to show the given number of scatters and wilds, and the feature it wins
// then plays itself with real random draws and is collected. The check of the
// free-spin chain.
#include "HeadlessGame.h"

#include "core/RandomSource.h"

#include <array>
#include <cstdint>
#include <deque>

namespace zandor::paysheet {

class FeatureSimulation {
public:
    FeatureSimulation(RandomSource& random, int lines, int machinepay);

    // The free spins that follow a first trigger with `scatters` (3..5) scatters
    // and wilds: their total win in coins per coin bet per line.
    std::int64_t play(int scatters);
    // Free spins played so far, and draws the payout control threw away.
    std::int64_t spinsPlayed() const { return spins_; }
    std::int64_t rejected() const { return random_.outcomes - spins_ - features_; }

private:
    // The given draws first (a triggering outcome), then the game's random source;
    // counts the outcomes drawn.
    class Forcing : public RandomSource {
    public:
        explicit Forcing(RandomSource& inner) : inner_(inner) {}
        int draw(int n) override;
        std::deque<int> forced;
        std::int64_t stops = 0, outcomes = 0;

    private:
        RandomSource& inner_;
    };

    Forcing random_;
    HeadlessGame game_;
    // Stops of a paid outcome showing k scatters and wilds (entries 3..5).
    std::array<std::array<int, 6>, 6> trigger_{};
    std::int64_t spins_ = 0, features_ = 0;
};

} // namespace zandor::paysheet
