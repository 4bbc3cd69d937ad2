#include "Jackpots.h"

#include "core/Checked.h"
#include "window/MainWindow.h"
#include "window/Money.h"

namespace zandor {

void Jackpots::tick()
{
    auto& st = w.st;
    w.keyPreview = true;
    add(st.IdleTicks, 1);
    add(st.TickCycle, 1);
    if (st.TickCycle > 50)
        st.TickCycle = 1;
    w.c.lblgrand.setText(Money::dollars(w.mod.grand));
    w.c.lblmajor.setText(Money::dollars(w.mod.major));
    w.c.lblminor.setText(Money::dollars(w.mod.minor));
    w.doEvents();
}

} // namespace zandor
