#pragma once
// Plays paid spins through the whole headless game model, the code the window
// runs, on a virtual clock: a bet picture is pressed and released, the spin runs
// to its end, a jackpot it wins runs until paid and a free-spin feature it wins
// plays itself and is collected with the take-win button, and a little game time
// passes before the next paid spin. The pools start each paid spin from 0 (as
// read from a fresh store), so that a jackpot pays its pool's seed.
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
        Estimate featureReturn;           // free spins won by a paid spin, collected / total bet
        // The free spins after a first trigger by 3, 4, 5 scatters and wilds (entries
        // 3..5): their win in coins per coin bet per line.
        std::array<Estimate, 6> featureWin;
        Estimate jackpot;                 // a paid spin wins a jackpot
        std::array<Estimate, 3> jackpotTier; // minor, major, grand, given a jackpot
        Estimate totalReturn;             // everything a paid spin brings in / total bet
        std::int64_t features = 0;        // features won by paid spins
        std::int64_t freeSpins = 0;       // free spins they played

        // A drawn outcome is thrown away with chance P(big) (1 - 1/machinepay): the
        // share of big outcomes is the rejected share times this.
        double bigShareScale() const { return 1.0 / (1.0 - 1.0 / options.machinepay); }
    };

    static Result run(const Options& options);
};

} // namespace zandor::paysheet
