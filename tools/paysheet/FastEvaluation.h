#pragma once
// The pay-sheet's fast evaluation of an outcome from the per-reel records, used
// by the enumeration of every outcome and nowhere in the game. It gives exactly
// what recording the reels and settling them gives (tests compare the two).
#include "engine/rules/OutcomeRecorder.h"

#include <array>
#include <cstdint>

namespace zandor::paysheet {

struct FastEvaluation {
    // The wins of one outcome at one coin per line, on all 25 paylines.
    struct OutcomeWins {
        std::uint32_t payingLines = 0;     // bit L: payline L pays
        std::int16_t scatterCount = 0;     // scatters and wilds shown
        // Of each paying line L: the paying symbol, its count and its pay in coins
        // per coin bet on the line (entries of other lines mean nothing).
        std::array<std::uint8_t, 32> symbol;
        std::array<std::uint8_t, 32> count;
        std::array<std::int16_t, 32> pay;
    };
    // Evaluates the outcome shown by the records of reels 1..5 (reels[1..5]) the way
    // recording those reels and settling them does, without building the line
    // codes: reel 1 has no wild, so only the symbol it shows on a line can pay
    // there, and each line's code is summed for that symbol alone.
    static void evaluate(const std::array<const OutcomeRecorder::ReelRecord*, 6>& reels, OutcomeWins& wins);
};

} // namespace zandor::paysheet
