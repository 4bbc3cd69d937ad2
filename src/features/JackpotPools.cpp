/*
 * Keeps the three jackpot pools in the store's model (w.mod) and their labels above the reels.
 * pool maps a tier to its field in the model. grow and win apply JackpotRules to those fields.
 * reset puts one pool back to its seed and refreshes that pool's label only.
 */
#include "JackpotPools.h"

#include "core/Checked.h"
#include "window/MainWindow.h"
#include "window/Money.h"

namespace zandor {

std::int32_t& JackpotPools::pool(Tier tier)
{
    switch (tier) {
    case Tier::Grand: return w.mod.grand;
    case Tier::Major: return w.mod.major;
    // Any tier that is neither Grand nor Major, Minor included, falls to the minor pool.
    default: return w.mod.minor;
    }
}

void JackpotPools::grow()
{
    for (Tier t : {Tier::Grand, Tier::Major, Tier::Minor})
        pool(t) = JackpotRules::grown(t, pool(t));
}

std::int32_t JackpotPools::win(Tier tier)
{
    w.mod.JackpotAward = JackpotRules::award(tier, pool(tier));
    std::int16_t& won = tier == Tier::Grand ? w.mod.grandwon : tier == Tier::Major ? w.mod.majorwon : w.mod.minorwon;
    add(won, 1);
    return w.mod.JackpotAward;
}

void JackpotPools::reset(Tier tier)
{
    pool(tier) = static_cast<std::int32_t>(JackpotRules::kSeed[tier]);
    showLabel(tier);
}

void JackpotPools::showLabel(Tier tier)
{
    Control& label = tier == Tier::Grand ? w.c.lblgrand : tier == Tier::Major ? w.c.lblmajor : w.c.lblminor;
    label.setText(Money::dollars(pool(tier)));
}

void JackpotPools::showLabels()
{
    for (Tier t : {Tier::Grand, Tier::Major, Tier::Minor})
        showLabel(t);
}

} // namespace zandor
