/*
 * Builds one outcome's records: reset clears the previous outcome, then recordReel runs once per
 * reel. Each payline crosses one row per reel, so a symbol's line code ends as a sum of distinct
 * reel codes naming the reels that show it on that line.
 */
#include "OutcomeRecorder.h"

#include "Paylines.h"
#include "ReelStrips.h"

#include <cstring>

namespace zandor {

void OutcomeRecorder::reset(WindowState& st)
{
    st.ScatterCell = {};
    st.BellCell = {};
    st.WildCell = {};
    st.ScatterCount = 0;
    st.BellCount = 0;
    st.BellCoin = 0;
    st.AnimFrame = 0;
    std::memset(st.LineCode.data(), 0, sizeof st.LineCode);
    // What a spin pays and shows depends on the outcome on the reels alone, so no
    // win length may survive from an outcome the payout control threw away.
    st.LineWinLength = {};
}

void OutcomeRecorder::recordReel(WindowState& st, int r, int s, bool free, bool freeSpinMode)
{
    st.StopNumber[r] = static_cast<std::int16_t>(s);
    const std::int16_t code = Paylines::reelCode(r);
    for (int row = 1; row <= 3; ++row) {
        const StripCell cell = ReelStrips::atStop(r, s, row, free);
        const auto cellNumber = static_cast<std::int16_t>(Paylines::cellNumber(r, row));
        const auto& lines = Paylines::rowLines(r, row);
        if (isLineSymbol(cell.symbol)) {
            for (int line : lines)
                st.LineCode[cell.symbol][line] += code;
        } else if (cell.symbol == Wild) {
            // A wild adds the reel's code to all ten line symbols on its lines, so it stands in
            // for any of them, and it also counts toward ScatterCount.
            for (int line : lines)
                for (int x = Symbol1; x <= Symbol10; ++x)
                    st.LineCode[x][line] += code;
            st.WildCell[r] = cellNumber;
            ++st.ScatterCount;
        } else if (cell.symbol == Scatter) {
            st.ScatterCell[r] = cellNumber;
            ++st.ScatterCount;
        }
        if (cell.symbol == Bell || cell.bellPlace) {
            st.BellCell[r] = cellNumber;
            if (!freeSpinMode && (r != 3 || st.BellCoin == 1))
                ++st.BellCount;
        }
    }
    // The strip top the animation stops on for this reel: for example, stop 4 gives -7500.
    st.ReelStop[r] = -1875 * s;
}

} // namespace zandor
