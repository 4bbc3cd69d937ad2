#pragma once
// Plays paid spins through the whole headless game model, the code the window
// runs, on a virtual clock: a bet picture is pressed and released, the spin runs
// to its end, and a little game time passes before the next one.
//
// The game model settles the base game (line and scatter pays, the payout
// control) itself. While it does not yet play the free-spin feature and the
// mystery jackpots, a spin that starts one is followed here by a feature played
// by the feature's rules (FeatureSimulation) and a jackpot ball drawn by the
// jackpot rules with the pools at their seeds, so that the total return is
// simulated too.
#include "Estimate.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zandor::paysheet {

class GameSimulation {
public:
    struct Options {
        int lines = 25;
        int machinepay = 5;
        int bet = 1;              // coins per line
        std::int64_t spins = 100000;
        std::uint64_t seed = 1;
        int gapMs = 100;          // game time between spins
    };

    struct Result {
        Options options;
        std::int64_t draws = 0;           // outcomes drawn for paid spins, rejected ones included
        double seconds = 0;               // wall time of the run
        Estimate hit;                     // a paid spin wins
        Estimate rejected;                // a drawn outcome is thrown away
        Estimate baseReturn;              // SpinWin / total bet
        std::vector<Estimate> bands;      // by WinBands::bands()
        std::array<Estimate, 6> scatters; // a paid spin shows this many scatters and wilds
        Estimate jackpot;                 // a paid spin starts a jackpot
        Estimate totalReturn;             // with features and jackpots, / total bet
        std::int64_t features = 0;        // features that followed paid spins

        // A drawn outcome is thrown away with chance P(big) (1 - 1/machinepay): the
        // share of big outcomes is the rejected share times this.
        double bigShareScale() const { return 1.0 / (1.0 - 1.0 / options.machinepay); }
    };

    static Result run(const Options& options);
};

} // namespace zandor::paysheet
