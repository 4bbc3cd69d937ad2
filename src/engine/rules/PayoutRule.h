#pragma once
// The payout control's rule. An outcome is big when it pays more than twice the
// total bet or shows three or more scatters and wilds; a big outcome is kept only
// when a draw from 1 to machinepay gives 1, so the payout setting 5, 3 or 2 keeps
// one big outcome in 5, 3 or 2. Every other outcome is kept.
#include "core/RandomSource.h"
#include "window/WindowState.h"

#include <cstdint>

namespace zandor {

struct PayoutRule {
    static constexpr bool isBig(std::int32_t spinWin, std::int32_t totalBet, int scatterCount)
    {
        return spinWin > 2 * totalBet || scatterCount >= 3;
    }
    // Whether an outcome is kept, given the payout draw (1..machinepay).
    static constexpr bool keeps(int payoutDraw, bool big) { return payoutDraw == 1 || !big; }
    // The control applied to the settled outcome in st: draws from 1 to machinepay
    // (whatever the outcome) and returns whether the outcome is kept.
    static bool keepsOutcome(RandomSource& random, int machinepay, const WindowState& st)
    {
        const int r = random.draw(machinepay);
        return keeps(r, isBig(st.SpinWin, st.totalBet(), st.ScatterCount));
    }
};

} // namespace zandor
