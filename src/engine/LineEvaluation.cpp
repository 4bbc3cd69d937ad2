#include "LineEvaluation.h"

#include "PayTable.h"
#include "core/Checked.h"

namespace zandor {

namespace {
// The order in which a line's symbols are looked at. At most one symbol of a line
// can pay (only reel 1's symbol carries its code 8), so the order only matters
// for which symbol is looked at first.
constexpr int kOrder[10] = {5, 8, 10, 9, 4, 3, 2, 6, 7, 1};
} // namespace

std::int32_t LineEvaluation::scatterPay(const WindowState& st)
{
    return PayTable::scatterMultiple(st.ScatterCount) * st.totalBet();
}

LineEvaluation::LineWin LineEvaluation::lineWin(const WindowState& st, int line)
{
    for (int x : kOrder) {
        const int count = PayTable::countForCode(x, st.LineCode[x][line]);
        if (count > 0 && PayTable::linePay(x, count) > 0)
            return {x, count};
    }
    return {};
}

std::int32_t LineEvaluation::linePays(WindowState& st)
{
    std::int32_t won = 0;
    for (st.LineIndex = 1; st.LineIndex <= st.LinesPlayed; ++st.LineIndex) {
        const int line = st.LineIndex;
        const LineWin w = lineWin(st, line);
        if (w.count == 0)
            continue;
        add(won, static_cast<std::int64_t>(st.CoinsPerLine) * PayTable::linePay(w.symbol, w.count));
        st.LineWin[line] = static_cast<std::int16_t>(line);
        st.LineWinLength[line] = static_cast<std::int16_t>(w.count);
    }
    return won;
}

} // namespace zandor
