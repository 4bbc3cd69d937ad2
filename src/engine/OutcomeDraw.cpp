#include "OutcomeDraw.h"

#include "Settlement.h"
#include "presentation/WinPresentation.h"
#include "rules/OutcomeRecorder.h"
#include "window/MainWindow.h"

namespace zandor {

void OutcomeDraw::drawOutcome()
{
    // Each rejected outcome is replaced by a fresh draw, judged the same way.
    do {
        resetPresentation();
        drawReels();
    } while (!settle.settleSpin());
}

void OutcomeDraw::resetPresentation()
{
    auto& c = w.c;
    auto& t = w.t;
    c.doublebutton.setEnabled(false);
    c.pannomoney.hide();
    t.tmrlineflash.stop();
    t.Timerscatters.stop();
    t.tmrtick.stop();
    t.Timer4.stop();
    t.timerwild.stop();

    OutcomeRecorder::reset(w.st);

    t.Timerrespin.stop();
    for (w.st.LineIndex = 1; w.st.LineIndex <= 25; ++w.st.LineIndex)
        c.lin(w.st.LineIndex).show();
    for (w.mod.FlashPhase = static_cast<std::int16_t>(w.st.LinesPlayed + 1); w.mod.FlashPhase <= 25; ++w.mod.FlashPhase)
        c.lin(w.mod.FlashPhase).show();
    w.mod.FlashPhase = 26;
    // Payline 1's second marker too: a flash stopped while it drew line 1 left it hidden.
    c.lin(26).show();
    c.Lineflash.each([](Control& l) { l.hide(); });
    w.doEvents();

    presentation.blankCells();
    w.doEvents();
}

void OutcomeDraw::drawReels() { OutcomeRecorder::drawOutcome(w.st, w.svc.random); }

} // namespace zandor
