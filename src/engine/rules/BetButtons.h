#pragma once
// The six spin buttons play(1..6) and the bet per line each one plays.
#include <array>

namespace zandor {

struct BetButtons {
    // Bet per line of button k (1..6): 1, 2, 3, 5, 10, 20; 0 for another k.
    static constexpr int coinsForButton(int k)
    {
        constexpr std::array<int, 7> bets{0, 1, 2, 3, 5, 10, 20};
        return k >= 1 && k <= 6 ? bets[k] : 0;
    }
    // The button for a bet per line, 0 when there is none.
    static constexpr int buttonForCoins(int coins)
    {
        for (int k = 1; k <= 6; ++k)
            if (coinsForButton(k) == coins)
                return k;
        return 0;
    }
};

static_assert(BetButtons::buttonForCoins(20) == 6 && BetButtons::buttonForCoins(4) == 0);

} // namespace zandor
