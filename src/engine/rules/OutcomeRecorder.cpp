/*
 * Works out once what every reel at every stop adds to an outcome, on the normal and the free
 * strips, and applies those records to the window state. describeReel reads a reel's three visible
 * cells into per-payline symbol masks, cell numbers and a scatter count. RecordTable holds one
 * such record per strip set, reel and stop, and is built on the first reelRecord call. recordReel
 * only adds to LineCode and ScatterCount, so reset has to clear them before a new outcome's reels
 * are recorded.
 */
#include "OutcomeRecorder.h"

#include "Paylines.h"
#include "ReelStrips.h"

#include <bit>
#include <cstring>

namespace zandor {

namespace {

OutcomeRecorder::ReelRecord describeReel(int r, int s, bool free)
{
    OutcomeRecorder::ReelRecord rec;
    for (int row = 1; row <= 3; ++row) {
        const StripCell cell = ReelStrips::atStop(r, s, row, free);
        const auto cellNumber = static_cast<std::int16_t>(Cells::number(r, row));
        std::uint16_t symbols = 0;
        if (isLineSymbol(cell.symbol)) {
            // A line symbol sets only its own bit, so Symbol3 gives mask 8. A wild sets bits 1..10
            // and counts as a scatter as well. With two scatters on one reel, the lower one's cell
            // is kept and both are counted.
            symbols = static_cast<std::uint16_t>(1u << cell.symbol);
        } else if (cell.symbol == Wild) {
            for (int x = Symbol1; x <= Symbol10; ++x)
                symbols = static_cast<std::uint16_t>(symbols | (1u << x));
            rec.wildCell = cellNumber;
            ++rec.scatters;
        } else if (cell.symbol == Scatter) {
            rec.scatterCell = cellNumber;
            ++rec.scatters;
        }
        for (int line : Paylines::rowLines(r, row))
            rec.lineSymbols[line] = symbols;
        if (cell.symbol == Bell || cell.bellPlace)
            rec.bellCell = cellNumber;
    }
    return rec;
}

struct RecordTable {
    // [free][reel][stop]
    std::array<std::array<std::array<OutcomeRecorder::ReelRecord, ReelStrips::kStops + 1>, 6>, 2> records;
    RecordTable()
    {
        for (int f = 0; f < 2; ++f)
            for (int r = 1; r <= 5; ++r)
                for (int s = 1; s <= ReelStrips::kStops; ++s)
                    records[f][r][s] = describeReel(r, s, f == 1);
    }
};

} // namespace

const OutcomeRecorder::ReelRecord& OutcomeRecorder::reelRecord(int reel, int stop, bool free)
{
    // Built on the first call; a function-local static is initialised once, even with concurrent
    // callers.
    static const RecordTable table;
    return table.records[free ? 1 : 0][reel][stop];
}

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
    const ReelRecord& rec = reelRecord(r, s, free);
    st.StopNumber[r] = static_cast<std::int16_t>(s);
    const std::int16_t code = Paylines::reelCode(r);
    // Each set bit X adds the reel's code to LineCode[X] on that line, and the lowest bit is
    // cleared on each pass. X on a line across reels 1, 2 and 3 sums 8+7+6 = 21, which counts as
    // three.
    for (int line = 1; line <= Paylines::kLines; ++line)
        for (unsigned bits = rec.lineSymbols[line]; bits != 0; bits &= bits - 1)
            st.LineCode[std::countr_zero(bits)][line] += code;
    if (rec.wildCell != 0)
        st.WildCell[r] = rec.wildCell;
    if (rec.scatterCell != 0)
        st.ScatterCell[r] = rec.scatterCell;
    st.ScatterCount = static_cast<std::int16_t>(st.ScatterCount + rec.scatters);
    if (rec.bellCell != 0) {
        st.BellCell[r] = rec.bellCell;
        if (bellCounts(r, st.BellCoin, freeSpinMode))
            ++st.BellCount;
    }
    st.ReelStop[r] = -Cells::kTwips * s;
}

void OutcomeRecorder::drawOutcome(WindowState& st, RandomSource& random)
{
    const bool free = onFreeStrips(st);
    const bool freeSpinMode = st.FreeSpinMode == -1;
    for (int r = 1; r <= 5; ++r) {
        // The coin is drawn between reels 2 and 3 so that recordReel for reel 3 reads it. Moving a
        // draw changes which value each reel receives from the source.
        if (r == 3)
            st.BellCoin = static_cast<std::int16_t>(random.draw(2));
        recordReel(st, r, random.draw(ReelStrips::kStops), free, freeSpinMode);
    }
}

} // namespace zandor
