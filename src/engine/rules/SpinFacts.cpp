/*
 * Rebuilds a spin's visible symbols from its recorded stops into slots (reel-1)*3 + row-1, so reel
 * 2's top row is slot 3, and copies its settled totals.
 */
#include "SpinFacts.h"

#include "OutcomeRecorder.h"
#include "ReelStrips.h"

#include <algorithm>

namespace zandor {

SpinRecord SpinFacts::of(const WindowState& st, std::vector<SpinRecord::Line> paid, int awarded)
{
    SpinRecord s;
    const bool free = OutcomeRecorder::onFreeStrips(st);
    for (int r = 1; r <= 5; ++r) {
        // Clamped so that a stop never recorded (0) still reads inside the strips.
        const int stop = std::clamp<int>(st.StopNumber[r], 1, ReelStrips::kStops);
        for (int row = 1; row <= 3; ++row)
            s.symbols[(r - 1) * 3 + row - 1] = ReelStrips::atStop(r, stop, row, free).symbol;
    }
    s.win = st.SpinWin;
    s.multiplier = st.FreeSpinMode == -1 ? std::max<std::int16_t>(st.FreeSpinMultiplier, 1) : std::int16_t{1};
    s.scatters = st.ScatterCount;
    s.awarded = static_cast<std::int16_t>(awarded);
    s.lines = std::move(paid);
    return s;
}

} // namespace zandor
