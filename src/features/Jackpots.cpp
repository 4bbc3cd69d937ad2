#include "Jackpots.h"

#include "Money.h"
#include "core/Checked.h"
#include "game/Zandor.h"

namespace zandor {

void Jackpots::tick()
{
    auto& st = z.st;
    z.keyPreview = true;
    add(st.IdleTicks, 1);
    add(st.TickCycle, 1);
    if (st.TickCycle > 50)
        st.TickCycle = 1;
    z.c.lblgrand.setText(Money::dollars(z.mod.grand));
    z.c.lblmajor.setText(Money::dollars(z.mod.major));
    z.c.lblminor.setText(Money::dollars(z.mod.minor));
    z.doEvents();
}

} // namespace zandor
