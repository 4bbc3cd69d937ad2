#include "Settlement.h"

#include "LineEvaluation.h"
#include "PayTable.h"
#include "core/Checked.h"
#include "features/Money.h"
#include "game/Zandor.h"

namespace zandor {

bool Settlement::keepOutcome()
{
    const auto& st = z.st;
    const int r = z.svc.random.draw(z.mod.machinepay);
    if (r == 1)
        return true;
    return st.SpinWin <= 2 * st.totalBet() && st.ScatterCount < 3;
}

bool Settlement::settleSpin()
{
    auto& st = z.st;
    auto& mod = z.mod;
    z.doEvents();
    if (mod.reelspeed == 0)
        mod.reelspeed = 1;
    if (st.FreeSpinMode == 0) {
        st.FeatureWin = 0;
        st.FreeSpinMultiplier = 1;
    }
    st.SpinWin = 0;
    st.GambleStake = 0;
    st.LineWin = {};

    add(st.SpinWin, LineEvaluation::scatterPay(st));
    add(st.SpinWin, LineEvaluation::linePays(st));
    if (st.SpinWin > 0)
        st.WinRollStep = 1;

    const std::int32_t bet = st.totalBet();
    if (st.FreeSpinMode == 0) {
        add(mod.total, st.SpinWin);
        add(mod.wager, bet);
        add(mod.games, 1);
        add(mod.bank, -bet);
        if (!keepOutcome()) {
            add(mod.wager, -bet);
            add(mod.total, -st.SpinWin);
            add(mod.bank, bet);
            add(mod.games, -1);
            st.SpinWin = 0;
            st.ScatterCount = 0;
            st.FreeSpinMultiplier = 1;
            return false;
        }
    } else {
        z.freeSpins.applyMultiplier();
        if (!keepOutcome()) {
            add(mod.total, -st.SpinWin);
            st.SpinWin = 0;
            st.ScatterCount = 0;
            st.FreeSpinMultiplier = 1;
            return false;
        }
    }

    if (st.FreeSpinsAwarded < 2)
        z.reels.spinreels();
    else
        z.reels.spinfreereels();
    z.t.tmrtick.start();

    if (st.FreeSpinMode != -1) {
        if (st.SpinWin > 0)
            if (const int s = PayTable::winSound(st.SpinWin))
                z.sound(s);
        z.doEvents();
        markReel3Bell();
        if (st.BellCount > 2)
            z.jackpots.start();
        z.t.tmrtick.start();
    }

    st.AutospinDelay = 15;
    if (st.SpinWin > 0) {
        z.t.Timer4.start();
        z.t.tmrlineflash.start();
    }
    if (st.FreeSpinMode == -1)
        z.t.timerwild.start();
    if (st.ScatterCount > 1)
        z.t.Timerscatters.start();
    if (st.ScatterCount > 2)
        z.freeSpins.trigger();
    for (int l = 1; l <= st.LinesPlayed; ++l)
        if (st.LineWinLength[l] >= 2)
            z.t.tmrlineflash.start();

    if (st.FreeSpinMode == -1)
        z.freeSpins.settleFreeSpin();
    else
        settlePaid();
    return true;
}

void Settlement::markReel3Bell()
{
    const int cell = z.st.BellCell[3];
    if (cell < 7 || cell > 9)
        return;
    Control& box = z.c.flasher(cell);
    box.setPicture("morphing", z.st.BellCoin == 1 ? 1 : 8);
    box.show();
    if (cell == 9)
        z.doEvents();
}

void Settlement::settlePaid()
{
    auto& st = z.st;
    auto& c = z.c;
    z.jackpots.growPools();
    add(z.mod.bank, st.SpinWin);
    if (st.SpinWin > 0) {
        z.t.Timerwincounter.start();
    } else {
        c.LABWIN.setText("    No Win");
        c.lblwin.setText("");
    }
    if (st.SpinWin > 0 && st.FreeSpinsAwarded < 1 && st.AutoplayState == 0)
        c.doublebutton.setEnabled(true);
    z.keyPreview = true;
    st.IdleTicks = 0;
    c.btnoptions.setEnabled(true);
}

} // namespace zandor
