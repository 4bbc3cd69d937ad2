#pragma once
// One card of the gamble as the game tells it and the game history keeps it:
// the guess, the card drawn, and the stake after it.
#include <cstdint>

namespace zandor {

struct GambleCard {
    char guess = 'R';      // 'R' red, 'B' black, 'S' a suit
    std::int16_t suit = 0; // the suit guessed (1..4) when guess is 'S'
    std::int16_t card = 0; // the suit drawn (1..4)
    bool won = false;
    std::int32_t stakeAfter = 0;
    bool operator==(const GambleCard&) const = default;
};

} // namespace zandor
