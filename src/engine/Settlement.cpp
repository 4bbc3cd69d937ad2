/*
 * Carries a drawn outcome from its win to the credit. settleSpin evaluates the win, charges a paid
 * spin's bet and statistics, and then asks the payout control. A rejected outcome has all of that
 * undone and returns false so the caller draws again. A kept outcome is reported, animated,
 * greeted with sounds, bells and timers, and finally settled by the free-spin feature or by
 * settlePaid.
 */
#include "Settlement.h"

#include "core/Translation.h"
#include "ReelAnimation.h"
#include "core/Checked.h"
#include "features/FreeSpins.h"
#include "features/Jackpots.h"
#include "features/rules/FreeSpinRules.h"
#include "features/rules/JackpotRules.h"
#include "rules/LineEvaluation.h"
#include "rules/PayTable.h"
#include "rules/PayoutRule.h"
#include "rules/SpinFacts.h"
#include "window/MainWindow.h"
#include "window/PlayDefaults.h"

namespace zandor {

bool Settlement::keepOutcome() { return PayoutRule::keepsOutcome(w.svc.random, w.mod.machinepay, w.st); }

bool Settlement::settleSpin()
{
    auto& st = w.st;
    auto& mod = w.mod;
    w.doEvents();
    if (mod.reelspeed == 0)
        mod.reelspeed = PlayDefaults::kReelSpeed;
    if (st.FreeSpinMode == 0) {
        st.FeatureWin = 0;
        st.FreeSpinMultiplier = 1;
    }
    st.SpinWin = 0;
    st.GambleStake = 0;
    std::vector<SpinRecord::Line> paidLines;
    add(st.SpinWin, LineEvaluation::evaluate(st, &paidLines));
    if (st.SpinWin > 0)
        st.WinRollStep = 1;

    const std::int32_t bet = st.totalBet();
    const std::int32_t creditBefore = mod.bank;
    // The bet and statistics are booked before the payout control decides, so each rejection must
    // reverse all four changes.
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
            // A rejected outcome also loses its scatter count and multiplier, so nothing of it
            // reaches the next draw.
            st.ScatterCount = 0;
            st.FreeSpinMultiplier = 1;
            return false;
        }
    } else {
        // In free-spin mode no bet is taken; the multiplier is applied before the control judges
        // the spin.
        freeSpins.applyMultiplier();
        if (!keepOutcome()) {
            freeSpins.voidSpin();
            return false;
        }
    }
    // From here the outcome stands: its win is owed to the player.
    st.WinOwed = st.SpinWin;
    // The features and listeners learn of the outcome before the reels move.
    freeSpins.outcomeKept();
    jackpots.outcomeKept();
    tellKept(std::move(paidLines), creditBefore);

    // The free strips are shown once two or more free spins have been awarded.
    if (st.FreeSpinsAwarded < 2)
        reels.spinreels();
    else
        reels.spinfreereels();
    w.t.tmrtick.start();

    // Mode -1 is a free spin being played: it gets no win sound, bell mark or jackpot start here.
    if (st.FreeSpinMode != -1) {
        if (st.SpinWin > 0)
            if (const auto s = PayTable::winSound(st.SpinWin))
                w.sound(*s);
        w.doEvents();
        markReel3Bell();
        if (st.BellCount >= JackpotRules::kBellsNeeded)
            jackpots.start();
        w.t.tmrtick.start();
    }

    st.AutospinDelay = 15;
    if (st.SpinWin > 0) {
        w.t.Timer4.start();
        w.t.tmrlineflash.start();
    }
    if (st.FreeSpinMode == -1)
        w.t.timerwild.start();
    if (st.ScatterCount > 1)
        w.t.Timerscatters.start();
    if (FreeSpinRules::triggers(st.ScatterCount))
        freeSpins.trigger();
    for (int l = 1; l <= st.LinesPlayed; ++l)
        if (st.LineWinLength[l] >= 2)
            w.t.tmrlineflash.start();

    if (st.FreeSpinMode == -1)
        freeSpins.settleFreeSpin();
    else
        settlePaid();
    return true;
}

void Settlement::tellKept(std::vector<SpinRecord::Line> paidLines, std::int32_t creditBefore)
{
    const auto& st = w.st;
    if (st.FreeSpinMode == -1) {
        w.events().freeSpinPlayed(SpinFacts::of(st, std::move(paidLines), FreeSpinRules::award(st.ScatterCount)));
        return;
    }
    // A first trigger counts the spin itself as the first free spin: the player
    // is told of the spins that follow it.
    GameEvents::PaidSpin paid;
    paid.lines = st.LinesPlayed;
    paid.coinsPerLine = st.CoinsPerLine;
    paid.creditBefore = creditBefore;
    const bool triggers = FreeSpinRules::triggers(st.ScatterCount);
    paid.spin = SpinFacts::of(st, std::move(paidLines), triggers ? FreeSpinRules::spinsAfterTrigger(st.ScatterCount) : 0);
    w.events().spinSettled(paid);
}

void Settlement::markReel3Bell()
{
    const int cell = w.st.BellCell[3];
    // Cells 7 to 9 are reel 3's rows ((3-1)*3 + row); a bell elsewhere, or none (0), shows no
    // mark.
    if (cell < 7 || cell > 9)
        return;
    Control& box = w.c.flasher(cell);
    box.setPicture("morphing", w.st.BellCoin == 1 ? 1 : 8);
    box.show();
    if (cell == 9)
        w.doEvents();
}

void Settlement::settlePaid()
{
    auto& st = w.st;
    auto& c = w.c;
    jackpots.growPools();
    // WinOwed is cleared only when add returns true; otherwise the win stays owed.
    if (add(w.mod.bank, st.WinOwed))
        st.WinOwed = 0;
    if (st.SpinWin > 0) {
        w.t.Timerwincounter.start();
    } else {
        //: Shown in place of the win after a spin that won nothing.
        c.LABWIN.setText("    " + ZT("MainWindow", "No Win"));
        c.lblwin.setText("");
    }
    // Gamble is offered only for a win with no free spins awarded and autoplay off.
    if (st.SpinWin > 0 && st.FreeSpinsAwarded < 1 && !w.can.autoplayOn())
        c.doublebutton.setEnabled(true);
    w.keyPreview = true;
    st.IdleTicks = 0;
    c.btnoptions.setEnabled(true);
    w.events().spinPaid();
}

} // namespace zandor
