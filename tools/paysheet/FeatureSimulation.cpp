#include "FeatureSimulation.h"

#include "features/rules/FreeSpinRules.h"
#include "engine/rules/LineEvaluation.h"
#include "engine/rules/OutcomeRecorder.h"
#include "engine/rules/ReelStrips.h"

#include <algorithm>

namespace zandor::paysheet {

FeatureSimulation::FeatureSimulation(RandomSource& random, int lines, int machinepay)
    : random_(random), machinepay_(machinepay)
{
    st_.LinesPlayed = static_cast<std::int16_t>(lines);
    st_.CoinsPerLine = 1;
    st_.FreeSpinMode = -1;
}

std::int64_t FeatureSimulation::play(int scatters)
{
    st_.FreeSpinsAwarded = static_cast<std::int16_t>(FreeSpinRules::award(scatters));
    st_.FreeSpinMultiplier = 1;
    std::int64_t total = 0;
    for (int left = FreeSpinRules::spinsAfterTrigger(scatters); left > 0; --left) {
        total += spin();
        ++spins_;
        left += FreeSpinRules::award(st_.ScatterCount);
    }
    return total;
}

std::int64_t FeatureSimulation::spin()
{
    for (;;) {
        OutcomeRecorder::reset(st_);
        for (int r = 1; r <= 5; ++r) {
            if (r == 3)
                st_.BellCoin = static_cast<std::int16_t>(random_.draw(2));
            OutcomeRecorder::recordReel(st_, r, random_.draw(ReelStrips::kStops), true, true);
        }
        std::int64_t win = LineEvaluation::scatterPay(st_) + LineEvaluation::linePays(st_);
        const int longest = *std::max_element(st_.LineWinLength.begin() + 1,
                                              st_.LineWinLength.begin() + 1 + st_.LinesPlayed);
        if (FreeSpinRules::drawsMultiplier(st_.WildCell[2] != 0, st_.WildCell[3] != 0, st_.WildCell[4] != 0,
                                           st_.ScatterCount, longest))
            st_.FreeSpinMultiplier =
                static_cast<std::int16_t>(FreeSpinRules::multiplierForDraw(random_.draw(FreeSpinRules::kDrawRange)));
        win *= st_.FreeSpinMultiplier;
        if (random_.draw(machinepay_) == 1 ||
            !PayoutRule::isBig(static_cast<std::int32_t>(win), st_.LinesPlayed, st_.ScatterCount))
            return win;
        ++rejected_;
        st_.FreeSpinMultiplier = 1;
    }
}

} // namespace zandor::paysheet
