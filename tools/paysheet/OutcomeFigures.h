#pragma once
// What the pay sheet reads of one outcome, for all five line settings at once,
// from the engine's own evaluation of the five reel records.
#include "SheetSettings.h"
#include "engine/rules/OutcomeRecorder.h"

#include <array>
#include <cstdint>

namespace zandor::paysheet {

struct OutcomeFigures {
    struct PerSetting {
        std::int32_t win = 0;     // SpinWin at one coin per line
        int longestWin = 0;       // longest paying run on a played line (0 none)
        bool multiplierDraw = false; // as a free spin, draws a new multiplier
    };
    int scatters = 0;        // ScatterCount
    int jackpotCoins = 0;    // coin sides (0..2) with which the bells start a jackpot
    std::array<PerSetting, SheetSettings::kLines.size()> setting{};

    using Reels = std::array<const OutcomeRecorder::ReelRecord*, 6>;
    // Figures of the outcome shown by reels[1..5]; freeSpinMode: bells do not count.
    static OutcomeFigures of(const Reels& reels, bool freeSpinMode);
};

} // namespace zandor::paysheet
