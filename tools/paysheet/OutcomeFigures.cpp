/*
 * Reads an outcome's figures for every line setting from one evaluation of all paylines. Each
 * paying line is charged to the smallest setting that plays it, and pays and longest runs are then
 * summed over the settings in ascending order, so a setting includes every line of the smaller
 * ones. The scatter pay scales with the setting's lines, and the jackpot coins count the coin
 * sides whose shown bells reach the needed number.
 */
#include "OutcomeFigures.h"

#include "features/rules/FreeSpinRules.h"
#include "features/rules/JackpotRules.h"
#include "FastEvaluation.h"
#include "engine/rules/LineEvaluation.h"
#include "engine/rules/PayTable.h"

#include <algorithm>
#include <bit>

namespace zandor::paysheet {

namespace {
// Index of the smallest line setting that plays payline L.
constexpr std::array<std::uint8_t, 32> kSettingOfLine = [] {
    // Entry 0 stays 0 as there is no payline 0; this relies on kLines being ascending, and lines
    // above the largest setting map to its index.
    std::array<std::uint8_t, 32> s{};
    int k = 0;
    for (int l = 1; l < 32; ++l) {
        while (k + 1 < static_cast<int>(SheetSettings::kLines.size()) && SheetSettings::kLines[k] < l)
            ++k;
        s[l] = static_cast<std::uint8_t>(k);
    }
    return s;
}();
} // namespace

OutcomeFigures OutcomeFigures::of(const Reels& reels, bool freeSpinMode)
{
    FastEvaluation::OutcomeWins wins;
    FastEvaluation::evaluate(reels, wins);

    OutcomeFigures f;
    f.scatters = wins.scatterCount;
    // Counted without branches: where the bells stand is as good as random.
    int bellsHeads = 0, bellsTails = 0;
    for (int r = 1; r <= 5; ++r) {
        // Combined with & rather than a branch; bells are read for coin side 1 and side 2.
        const int shown = reels[r]->bellCell != 0 ? 1 : 0;
        bellsHeads += shown & (OutcomeRecorder::bellCounts(r, 1, freeSpinMode) ? 1 : 0);
        bellsTails += shown & (OutcomeRecorder::bellCounts(r, 2, freeSpinMode) ? 1 : 0);
    }
    // Each coin side whose bell count reaches the needed number adds one, so the result is 0 to 2.
    f.jackpotCoins = (bellsHeads >= JackpotRules::kBellsNeeded ? 1 : 0) + (bellsTails >= JackpotRules::kBellsNeeded ? 1 : 0);

    std::array<std::int32_t, SheetSettings::kLines.size()> pays{};
    std::array<int, SheetSettings::kLines.size()> longest{};
    // Visits the paying lines lowest first; lines & (lines - 1) clears the bit just handled.
    for (std::uint32_t lines = wins.payingLines; lines != 0; lines &= lines - 1) {
        const int l = std::countr_zero(lines);
        pays[kSettingOfLine[l]] += wins.pay[l];
        longest[kSettingOfLine[l]] = std::max<int>(longest[kSettingOfLine[l]], wins.count[l]);
    }
    const int scatterMultiple = PayTable::scatterMultiple(f.scatters);
    const bool wild2 = reels[2]->wildCell != 0, wild3 = reels[3]->wildCell != 0, wild4 = reels[4]->wildCell != 0;
    std::int32_t linePay = 0;
    int run = 0;
    for (std::size_t k = 0; k < SheetSettings::kLines.size(); ++k) {
        // Running sums make each setting include the pays and runs of all smaller settings.
        linePay += pays[k];
        run = std::max(run, longest[k]);
        PerSetting& s = f.setting[k];
        // At one coin per line the scatter pay is its multiple times the lines played.
        s.win = scatterMultiple * SheetSettings::kLines[k] + linePay;
        s.longestWin = run;
        // The draw uses the longest run among the lines this setting plays.
        s.multiplierDraw = FreeSpinRules::drawsMultiplier(wild2, wild3, wild4, f.scatters, run);
    }
    return f;
}

} // namespace zandor::paysheet
