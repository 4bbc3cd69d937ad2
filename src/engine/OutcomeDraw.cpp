#include "OutcomeDraw.h"

#include "OutcomeRecorder.h"
#include "ReelStrips.h"
#include "game/Zandor.h"

namespace zandor {

void OutcomeDraw::drawOutcome()
{
    // Each rejected outcome is replaced by a fresh draw, judged the same way.
    do {
        resetPresentation();
        drawReels();
    } while (!z.settle.settleSpin());
}

void OutcomeDraw::resetPresentation()
{
    auto& c = z.c;
    auto& t = z.t;
    c.doublebutton.setEnabled(false);
    c.pannomoney.hide();
    t.tmrlineflash.stop();
    t.Timerscatters.stop();
    t.tmrtick.stop();
    t.Timer4.stop();
    t.timerwild.stop();

    OutcomeRecorder::reset(z.st);

    t.Timerrespin.stop();
    for (z.st.LineIndex = 1; z.st.LineIndex <= 25; ++z.st.LineIndex)
        c.lin(z.st.LineIndex).show();
    for (z.mod.FlashPhase = static_cast<std::int16_t>(z.st.LinesPlayed + 1); z.mod.FlashPhase <= 25; ++z.mod.FlashPhase)
        c.lin(z.mod.FlashPhase).show();
    z.mod.FlashPhase = 26;
    c.Lineflash.each([](Control& l) { l.hide(); });
    z.doEvents();

    z.presentation.blankCells();
    z.doEvents();
}

void OutcomeDraw::drawReels()
{
    auto& st = z.st;
    const bool free = st.FreeSpinsAwarded >= 1;
    const bool freeSpinMode = st.FreeSpinMode == -1;
    for (int r = 1; r <= 5; ++r) {
        if (r == 3)
            st.BellCoin = static_cast<std::int16_t>(z.svc.random.draw(2));
        const int stop = z.svc.random.draw(ReelStrips::kStops);
        OutcomeRecorder::recordReel(st, r, stop, free, freeSpinMode);
    }
}

} // namespace zandor
