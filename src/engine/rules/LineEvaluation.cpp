#include "LineEvaluation.h"

#include "PayTable.h"
#include "Symbol.h"
#include "core/Checked.h"


namespace zandor {

namespace {
// The order in which a line's symbols are looked at. At most one symbol of a line
// can pay (only reel 1's symbol carries its code 8), so the order only matters
// for which symbol is looked at first.
constexpr int kOrder[10] = {5, 8, 10, 9, 4, 3, 2, 6, 7, 1};

// Bit c set when line code c counts as a win for some symbol: a quick way past the
// many codes that pay nothing.
constexpr std::uint64_t kCountingCodes = [] {
    std::uint64_t mask = 0;
    for (int code = 0; code < 64; ++code)
        for (int x = Symbol1; x <= Symbol10; ++x)
            if (PayTable::countForCode(x, code) > 0)
                mask |= std::uint64_t{1} << code;
    return mask;
}();
static_assert(kCountingCodes != 0);

} // namespace

std::int32_t LineEvaluation::evaluate(WindowState& st, std::vector<SpinRecord::Line>* paid)
{
    st.LineWin = {};
    std::int32_t win = 0;
    add(win, scatterPay(st));
    add(win, linePays(st, paid));
    return win;
}

std::int32_t LineEvaluation::scatterPay(const WindowState& st)
{
    return PayTable::scatterMultiple(st.ScatterCount) * st.totalBet();
}

LineEvaluation::LineWin LineEvaluation::lineWin(const WindowState& st, int line)
{
    for (int x : kOrder) {
        const auto code = static_cast<unsigned>(st.LineCode[x][line]);
        if (code < 64 && ((kCountingCodes >> code) & 1) == 0)
            continue;
        if (const LineWin w = lineWin(x, static_cast<int>(code)); w.count > 0)
            return w;
    }
    return {};
}

std::int32_t LineEvaluation::linePays(WindowState& st, std::vector<SpinRecord::Line>* paid)
{
    std::int32_t won = 0;
    for (st.LineIndex = 1; st.LineIndex <= st.LinesPlayed; ++st.LineIndex) {
        const int line = st.LineIndex;
        const LineWin w = lineWin(st, line);
        if (w.count == 0)
            continue;
        const std::int64_t pay = static_cast<std::int64_t>(st.CoinsPerLine) * PayTable::linePay(w.symbol, w.count);
        add(won, pay);
        if (paid)
            paid->push_back({static_cast<std::int16_t>(line), static_cast<std::int16_t>(w.symbol),
                             static_cast<std::int16_t>(w.count), static_cast<std::int32_t>(pay)});
        st.LineWin[line] = static_cast<std::int16_t>(line);
        st.LineWinLength[line] = static_cast<std::int16_t>(w.count);
    }
    return won;
}

} // namespace zandor
