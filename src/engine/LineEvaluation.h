#pragma once
// Reads the wins of one outcome from its records: the scatter pay and the pay of
// every played line. Pure, shared by the game and the pay-sheet tools.
#include "OutcomeRecorder.h"
#include "PayTable.h"
#include "WindowState.h"

#include <array>
#include <cstdint>

namespace zandor {

struct LineEvaluation {
    // Scatter pay for the outcome's ScatterCount at the current bet.
    static std::int32_t scatterPay(const WindowState& st);
    // Pays lines 1..LinesPlayed: sets LineWin and LineWinLength of each winning
    // line and returns the coins won (leaves LineIndex at LinesPlayed + 1).
    static std::int32_t linePays(WindowState& st);
    // The paying count (2..5) and symbol of one line, from its line codes; count 0
    // when the line pays nothing.
    struct LineWin {
        int symbol = 0;
        int count = 0;
    };
    static LineWin lineWin(const WindowState& st, int line);
    // What line symbol X pays on a line whose LineCode for X is code.
    static constexpr LineWin lineWin(int symbol, int code)
    {
        const int count = PayTable::countForCode(symbol, code);
        if (count > 0 && PayTable::linePay(symbol, count) > 0)
            return {symbol, count};
        return {};
    }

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

} // namespace zandor
