#include "FlashCycle.h"

#include "PaylineDrawing.h"
#include "core/Checked.h"
#include "window/Cells.h"
#include "window/MainWindow.h"

namespace zandor {

bool FlashCycle::anyPlayedLineWon() const
{
    for (int n = 1; n <= w.st.LinesPlayed && n <= PaylineDrawing::kLines; ++n)
        if (w.st.LineWin[n] >= 1)
            return true;
    return false;
}

// Stays on the payline shown until it has had its five ticks, then moves to the
// next played payline that won, round to the first after the last.
void FlashCycle::chooseLine()
{
    auto& st = w.st;
    for (;;) {
        if (st.LineIndex > st.LinesPlayed || st.LineIndex < 0 || st.LineIndex > PaylineDrawing::kLines) {
            st.LineIndex = 1;
            st.FlashTick = 1;
        }
        if (st.LineWin[st.LineIndex] < 1 || st.FlashTick > kTicksPerLine) {
            ++st.LineIndex;
            st.FlashTick = 1;
            continue;
        }
        return;
    }
}

void FlashCycle::highlightCells()
{
    const auto& st = w.st;
    const int length = st.LineWinLength[st.LineIndex];
    if (length < 2 || length > 5)
        return;
    for (int reel = 1; reel <= length; ++reel) {
        const int cell = PaylineDrawing::cell(st.LineIndex, reel);
        Control& box = w.c.flasher(cell);
        // A winning wild stays in view: its box shows the wild's own animation.
        box.setVisible(st.WildCell[reel] == cell || w.mod.FlashPhase != 0);
    }
}

void FlashCycle::tick()
{
    auto& st = w.st;
    auto& phase = w.mod.FlashPhase;
    if (!anyPlayedLineWon()) {
        w.t.tmrlineflash.stop();
        return;
    }
    add(st.FlashTick, 1);
    add(phase, 1);
    chooseLine();
    // Other handlers leave the phase above 1; that tick is an off-phase one. The
    // fifth tick of each payline is always off, so it is hidden before the next.
    if (phase > 1)
        phase = 0;
    if (st.FlashTick == kTicksPerLine)
        phase = 0;

    const int line = st.LineIndex;
    PaylineDrawing::placeSegments(w.c.Lineflash, line, phase != 0);
    for (int marker : PaylineDrawing::line(line).markers)
        if (w.c.lin.has(marker))
            w.c.lin(marker).setVisible(phase != 1);
    highlightCells();

    w.doEvents();
    w.svc.scheduler.pause(kPauseMs);
}

} // namespace zandor
