#pragma once
// Reads the wins of one outcome from its records: the scatter pay and the pay of
// every played line. Pure, shared by the game and the pay-sheet tools.
#include "PayTable.h"
#include "window/SpinRecord.h"
#include "window/WindowState.h"

#include <cstdint>
#include <vector>

namespace zandor {

struct LineEvaluation {
    // Settles the win of the recorded outcome: clears LineWin, pays the scatters
    // and lines 1..LinesPlayed, and returns what it pays (SpinWin's new value).
    // Each line it pays is added to `paid` when one is given.
    static std::int32_t evaluate(WindowState& st, std::vector<SpinRecord::Line>* paid = nullptr);
    // Scatter pay for the outcome's ScatterCount at the current bet.
    static std::int32_t scatterPay(const WindowState& st);
    // Pays lines 1..LinesPlayed: sets LineWin and LineWinLength of each winning
    // line and returns the coins won (leaves LineIndex at LinesPlayed + 1). Each
    // line paid, with its symbol, count and coins, is added to `paid` when one is given.
    static std::int32_t linePays(WindowState& st, std::vector<SpinRecord::Line>* paid = nullptr);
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

};

} // namespace zandor
