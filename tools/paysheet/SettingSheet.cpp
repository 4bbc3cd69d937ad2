/*
 * Turns the outcome distributions of one line setting into its pay sheet for a payout setting.
 * Each paid class is weighted by its chance of being settled; hit frequency, base return, scatter
 * chances, win bands and jackpot coin sides are summed in one pass. Feature figures come from a
 * chain over the free strips, weighted by the chance of each trigger.
 */
#include "SettingSheet.h"

#include "FreeSpinChain.h"
#include "features/rules/FreeSpinRules.h"
#include "features/rules/JackpotRules.h"
#include "WinBands.h"

namespace zandor::paysheet {

SettingSheet SettingSheet::compute(const OutcomeDistribution& paid, const OutcomeDistribution& free, int machinepay,
                                   int bandBet)
{
    SettingSheet s;
    s.lines = paid.lines;
    s.machinepay = machinepay;
    s.bandBet = bandBet;
    s.outcomes = paid.outcomes;
    s.bigOutcomes = paid.bigOutcomes();
    const double total = static_cast<double>(paid.outcomes);
    s.bigShare = static_cast<double>(s.bigOutcomes) / total;
    const double keepBig = 1.0 / machinepay;
    // With a big share of 0.1 and payout setting 5, K = 1 - 0.1 * 0.8 = 0.92.
    s.keptChance = 1.0 - s.bigShare * (1.0 - keepBig);

    s.bandChance.assign(WinBands::bands().size(), 0.0);
    double jackpotCoinSides = 0;
    for (const WinClass& c : paid.classes) {
        // Small classes are kept always and big ones with chance 1/machinepay, renormalised by K.
        const double p = static_cast<double>(c.count) / total * (c.big ? keepBig : 1.0) / s.keptChance;
        if (c.win > 0)
            s.hitFrequency += p;
        s.baseReturn += p * c.win;
        s.scatterChance[c.scatters] += p;
        // Bands are judged on the win at bandBet coins per line, widened to 64 bits.
        s.bandChance[WinBands::bandOf(static_cast<std::int64_t>(c.win) * bandBet)] += p;
        jackpotCoinSides += p * c.jackpotCoins;
    }
    // Wins are at one coin per line, so dividing by the lines gives a share of the total bet.
    s.baseReturn /= s.lines;

    FreeSpinChain chain(free, machinepay);
    s.featureEndChance = chain.endChance();
    for (int k = 3; k <= 5; ++k) {
        s.featureWin[k] = chain.expectedWin(FreeSpinRules::spinsAfterTrigger(k));
        s.featureSpins[k] = chain.expectedSpins(FreeSpinRules::spinsAfterTrigger(k));
        // Each trigger size adds its feature win weighted by the chance a paid spin shows that
        // many scatters.
        s.featureReturn += s.scatterChance[k] * s.featureWin[k];
    }
    s.featureReturn /= s.lines;

    // The reel-3 coin is drawn with the stops: each side has chance 1/2.
    s.jackpotChance = jackpotCoinSides / 2;
    // A tier's chance is its share of the jackpot stations.
    for (int t = 0; t < 3; ++t)
        s.jackpotTier[t] = static_cast<double>(JackpotRules::kStationsPerTier[t]) / JackpotRules::kStations;
    s.jackpotCoins = s.jackpotChance * JackpotRules::seedAward();
    return s;
}

} // namespace zandor::paysheet
