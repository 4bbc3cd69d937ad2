#include "Credits.h"

#include "Money.h"
#include "core/Checked.h"
#include "game/Zandor.h"

namespace zandor {

void Credits::refreshCredit()
{
    z.c.PANELBANK.setText(Money::coins(z.mod.bank));
    z.c.Lblcredit.setText(Money::dollars(z.mod.bank));
}

void Credits::coinsMouseDown()
{
    z.c.coinsin.hide();
    z.t.tmrcoins.start();
}

void Credits::coinsMouseUp() { z.c.coinsin.show(); }

void Credits::coinTick()
{
    auto& st = z.st;
    auto& c = z.c;
    z.t.tmrlineflash.stop();
    add(st.CoinTicks, 1);
    if (st.CoinTicks < 30) {
        add(st.CoinPhase, 1);
        if (st.CoinPhase == 3)
            st.CoinPhase = 1;
        c.autoplayon.setEnabled(true);
        if (st.CoinPhase == 1) {
            c.dollar1.show();
            c.halfcoin1.hide();
        } else {
            z.sound(102);
            c.dollar1.hide();
            c.halfcoin1.show();
            c.pannomoney.hide();
            add(z.mod.bank, 25);
            add(z.mod.amountinvested, 25);
            refreshCredit();
            z.keyPreview = true;
        }
        return;
    }
    z.t.tmrcoins.stop();
    st.CoinTicks = 0;
    st.CoinPhase = 0;
    c.dollar1.hide();
    c.halfcoin1.hide();
}

void Credits::notesMouseDown()
{
    z.c.notes.hide();
    if (z.st.FreeSpinMode == -1)
        return;
    z.sound(130);
    z.svc.sound.stop();
    add(z.mod.bank, 5000);
    z.c.pannomoney.hide();
    add(z.mod.amountinvested, 5000);
    refreshCredit();
    z.keyPreview = true;
    z.c.autoplayon.setEnabled(true);
}

void Credits::notesMouseUp() { z.c.notes.show(); }

std::int16_t Credits::rollStep(std::int32_t v)
{
    if (v <= 0) return 0;
    if (v <= 100) return 10;
    if (v <= 120) return 20;
    if (v <= 150) return 30;
    if (v <= 200) return 40;
    if (v <= 300) return 50;
    if (v <= 450) return 80;
    if (v <= 600) return 60;
    if (v <= 700) return 100;
    if (v <= 1000) return 150;
    if (v <= 1500) return 200;
    return 500;
}

void Credits::winCounterTick()
{
    auto& st = z.st;
    auto& c = z.c;
    z.doEvents();
    if (st.FreeSpinMode == -1) {
        st.WinRollValue = st.SpinWin;
        c.LABWIN.setText(Money::coins(st.FeatureWin));
        c.lblwin.setText(Money::dollars(st.FeatureWin));
        z.t.Timerwincounter.stop();
        c.Lblcurrentwin.setText(Money::coins(st.SpinWin));
        st.WinRollValue = 0;
        st.WinRollStep = 0;
        c.takewin.setEnabled(false);
        z.doEvents();
        z.t.Timerrespin.start();
        return;
    }
    if (z.mod.winroll == 0)
        st.WinRollValue = st.SpinWin;
    add(st.WinRollValue, st.WinRollStep);
    st.WinRollStep = rollStep(st.WinRollValue);
    if (st.WinRollValue < st.SpinWin) {
        c.LABWIN.setText(Money::coins(st.WinRollValue));
        c.lblwin.setText(Money::dollars(st.WinRollValue));
        return;
    }
    c.LABWIN.setText(Money::coins(st.SpinWin));
    c.lblwin.setText(Money::dollars(st.SpinWin));
    refreshCredit();
    z.t.Timerwincounter.stop();
    st.WinRollValue = 0;
}

void Credits::takeWin()
{
    auto& st = z.st;
    auto& c = z.c;
    z.sound(119);
    st.KeyPressCount = 0;
    st.FreeSpinsPlayed = 0;
    st.FreeSpinsAwarded = 0;
    st.FreeSpinMode = 0;
    st.WinRollValue = 0;
    st.WinRollStep = 0;
    st.IdleTicks = 0;
    c.LABWIN.setText(Money::coins(st.FeatureWin));
    c.lblwin.setText(Money::dollars(st.FeatureWin));
    add(z.mod.bank, st.FeatureWin);
    refreshCredit();
    st.CollectedWin = st.FeatureWin;
    st.FeatureWin = 0;
    z.freeSpins.hideSpinsLeft();
    c.play.each([](Control& b) { b.setEnabled(true); });
    c.pplay.each([](Control& b) { b.setEnabled(true); });
    c.payline.each([](Control& b) { b.setEnabled(true); });
    z.freeSpins.hideCompletedBanner();
    c.panfreespin.show();
    c.autoplayoff.show();
    c.LABLASTBET.show();
    c.lbllast.show();
    c.LABTHISWIN.hide();
    c.Lblcurrentwin.hide();
    c.notes.setEnabled(true);
    c.coinsin.setEnabled(true);
    c.doublebutton.setEnabled(true);
    c.takewin.setEnabled(false);
    c.takewin.hide();
    if (st.AutoplayState > 0) {
        c.btnoptions.setEnabled(false);
        c.autoplayoff.setEnabled(true);
        c.autoplayon.hide();
        return;
    }
    c.btnoptions.setEnabled(true);
    c.autoplayon.setEnabled(true);
    c.coinsin.show();
    c.coinsin.setEnabled(true);
    c.notes.setEnabled(true);
    z.t.tmrautospin.stop();
    c.doublebutton.show();
    c.doublebutton.setEnabled(true);
    c.takewin.setEnabled(false);
    z.keyPreview = true;
}

void Credits::showButtonsTick()
{
    auto& c = z.c;
    c.pplay.each([](Control& b) { b.show(); });
    c.btnoptions.show();
    c.autoplayon.show();
    c.doublebutton.show();
    z.doEvents();
}

} // namespace zandor
