#pragma once
// The exact pay sheet of one line setting and one payout setting, worked out from
// the distributions of every outcome of the normal and the free strips.
//
// The payout control keeps a small outcome always and a big one with chance
// a = 1/machinepay; a rejected outcome is replaced by a fresh draw judged the same
// way. So a paid spin settles outcome o with chance P(o) a(o) / K, where
// K = 1 - P(big) (1 - 1/machinepay) is the chance that a draw is kept.
//
// Money figures are shares of the total bet, or coins per coin bet per line: line
// and scatter pays, the payout control and the free-spin feature all scale with
// the bet per line; the jackpots do not.
#include "OutcomeDistribution.h"

#include <array>
#include <vector>

namespace zandor::paysheet {


struct SettingSheet {
    int lines = 0;
    int machinepay = 0;
    int bandBet = 1; // bet per line of the win-size distribution

    std::uint64_t outcomes = 0;    // stop combinations
    std::uint64_t bigOutcomes = 0; // of them big
    double bigShare = 0;           // before the payout control
    double keptChance = 0;         // K: a draw is kept
    double hitFrequency = 0;       // a paid spin wins something
    double baseReturn = 0;         // paid spins' line and scatter pays / total bet
    std::array<double, 6> scatterChance{}; // a paid spin shows this many scatters and wilds
    std::vector<double> bandChance;        // by WinBands::bands(), at bandBet

    // Free spins after a first trigger by 3, 4, 5 scatters and wilds (entries 3..5):
    // expected win in coins per coin bet per line, and free spins played.
    std::array<double, 6> featureWin{};
    std::array<double, 6> featureSpins{};
    double featureEndChance = 0; // the chain's check that features end
    double featureReturn = 0;    // expected feature win per paid spin / total bet

    double jackpotChance = 0;              // a paid spin starts a jackpot
    std::array<double, 3> jackpotTier{};   // minor, major, grand, given a jackpot
    double jackpotCoins = 0;               // expected award per paid spin, pools at seeds

    // Expected jackpot award per paid spin as a share of the total bet.
    double jackpotReturn(int bet) const { return jackpotCoins / (static_cast<double>(bet) * lines); }
    double totalReturn(int bet) const { return baseReturn + featureReturn + jackpotReturn(bet); }

    static SettingSheet compute(const OutcomeDistribution& paid, const OutcomeDistribution& free, int machinepay,
                                int bandBet);
};

} // namespace zandor::paysheet
