#pragma once
// The credit is a signed 32-bit count of coins. Nothing may be won or inserted
// that the credit cannot hold: an insert that would pass the limit is refused as
// a whole, and a spin is started only when the most it could bring still fits.
#include "PayTable.h"
#include "features/rules/FreeSpinRules.h"

#include <cstdint>
#include <limits>

namespace zandor {

struct CreditLimit {
    static constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();

    // Whether the credit can take `more` coins.
    static constexpr bool canTake(std::int64_t credit, std::int64_t more) { return credit + more <= kMost; }

    // The most one outcome can pay: every played line at the top line pay and
    // the top scatter pay.
    static constexpr std::int64_t largestOutcomeWin(int coinsPerLine, int lines)
    {
        const std::int64_t bet = std::int64_t{coinsPerLine} * lines;
        return bet * PayTable::topLinePay() + bet * PayTable::scatterMultiple(5);
    }
    // The most a paid spin can bring: its own outcome, the free spins it can
    // start (the largest award, each at the largest multiplier) and the largest
    // jackpot pool.
    static constexpr std::int64_t largestSpinWin(int coinsPerLine, int lines, std::int64_t largestPool)
    {
        const std::int64_t outcome = largestOutcomeWin(coinsPerLine, lines);
        return outcome + outcome * FreeSpinRules::award(5) * FreeSpinRules::kMultipliers.back() + largestPool;
    }
};

} // namespace zandor
