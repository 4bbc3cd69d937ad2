/*
 * Handles money going into the credit and the win shown after spins. The coins button starts
 * tmrcoins, whose ticks drop the insert in steps, while the notes button adds its amount at once.
 * Both inserts are refused as a whole through creditTakes when CreditLimit says the bank cannot
 * hold them. winCounterTick rolls the displayed win up to SpinWin, and takeWin banks a finished
 * free-spin feature's win and gives the controls back.
 */
#include "Credits.h"

#include "core/Translation.h"
#include "FreeSpinBanners.h"
#include "core/Checked.h"
#include "engine/rules/CreditLimit.h"
#include "window/MainWindow.h"
#include "window/Money.h"

namespace zandor {

namespace {
constexpr std::int32_t kCoinStep = 25;                 // each second tick of the coin animation
// Equals what one run of coinTick drops: starting from CoinPhase 0, the phase alternates 1, 2 over
// ticks 1..29 and drops 25 on each even tick, 14 times in all.
constexpr std::int32_t kCoinsInsert = 14 * kCoinStep;  // one press of the coins button
constexpr std::int16_t kFirstDropTick = 2;             // the tick that drops a press's first coins
constexpr std::int32_t kNotesInsert = 5000;
constexpr const char* kCreditFull = ZT_NOOP("Messages", "The credit cannot hold any more. Nothing was added.");
} // namespace

void Credits::refreshCredit()
{
    w.c.PANELBANK.setText(Money::coins(w.mod.bank));
    w.c.Lblcredit.setText(Money::dollars(w.mod.bank));
}

// The 32-bit bank and insert are widened to 64 bits for canTake, so the sum itself cannot wrap. On
// refusal the player gets the message and the credit is left unchanged.
bool Credits::creditTakes(std::int32_t coins)
{
    if (CreditLimit::canTake(w.mod.bank, coins))
        return true;
    w.svc.dialogs.message(Translation::text("Messages", kCreditFull), w.caption, MessageIcon::Information);
    return false;
}

void Credits::coinsMouseDown()
{
    w.c.coinsin.hide();
    // The whole insert must fit; a second press while the coins run adds nothing.
    if (!w.t.tmrcoins.enabled() && !creditTakes(kCoinsInsert))
        return;
    w.t.tmrcoins.start();
}

void Credits::coinsMouseUp() { w.c.coinsin.show(); }

void Credits::coinTick()
{
    auto& st = w.st;
    auto& c = w.c;
    w.t.tmrlineflash.stop();
    add(st.CoinTicks, 1);
    // Ticks 1..29 animate; tick 30 stops the timer and clears the counters, so the next press
    // starts again from tick 1.
    if (st.CoinTicks < 30) {
        add(st.CoinPhase, 1);
        if (st.CoinPhase == 3)
            st.CoinPhase = 1;
        c.autoplayon.setEnabled(true);
        if (st.CoinPhase == 1) {
            c.dollar1.show();
            c.halfcoin1.hide();
        } else {
            w.sound(SoundId::CoinDrop);
            c.dollar1.hide();
            c.halfcoin1.show();
            c.pannomoney.hide();
            add(w.mod.bank, kCoinStep);
            add(w.mod.amountinvested, kCoinStep);
            refreshCredit();
            w.keyPreview = true;
            // The second argument is true only for the drop on tick 2, which marks the first coins
            // of a press.
            w.events().coinsInserted(kCoinStep, st.CoinTicks == kFirstDropTick);
        }
        return;
    }
    w.t.tmrcoins.stop();
    st.CoinTicks = 0;
    st.CoinPhase = 0;
    c.dollar1.hide();
    c.halfcoin1.hide();
}

void Credits::notesMouseDown()
{
    w.c.notes.hide();
    // Refused during free spins before any sound plays. The click and the sound stop still happen
    // when the credit then refuses the notes.
    if (w.st.FreeSpinMode == -1)
        return;
    w.sound(SoundId::Click);
    w.svc.sound.stop();
    if (!creditTakes(kNotesInsert))
        return;
    add(w.mod.bank, kNotesInsert);
    w.c.pannomoney.hide();
    add(w.mod.amountinvested, kNotesInsert);
    refreshCredit();
    w.events().coinsInserted(kNotesInsert, true);
    w.keyPreview = true;
    w.c.autoplayon.setEnabled(true);
}

void Credits::notesMouseUp() { w.c.notes.show(); }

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
    auto& st = w.st;
    auto& c = w.c;
    w.doEvents();
    // During free spins the roll is skipped: the panels show the feature total, SpinWin goes to
    // the current-win label, and Timerrespin is started.
    if (st.FreeSpinMode == -1) {
        st.WinRollValue = st.SpinWin;
        c.LABWIN.setText(Money::coins(st.FeatureWin));
        c.lblwin.setText(Money::dollars(st.FeatureWin));
        w.t.Timerwincounter.stop();
        c.Lblcurrentwin.setText(Money::coins(st.SpinWin));
        st.WinRollValue = 0;
        st.WinRollStep = 0;
        c.takewin.setEnabled(false);
        w.doEvents();
        w.t.Timerrespin.start();
        return;
    }
    if (w.mod.winroll == 0)
        st.WinRollValue = st.SpinWin;
    // The value grows by the step chosen on the previous tick, and then the next step is chosen
    // from the new value. From 95 with step 10 it goes to 105 (step 20), 125 (step 30) and 155
    // (step 40). A winroll of 0 jumps straight to SpinWin and finishes in one tick.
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
    w.t.Timerwincounter.stop();
    st.WinRollValue = 0;
}

void Credits::takeWin()
{
    auto& st = w.st;
    auto& c = w.c;
    w.sound(SoundId::CoinsPour);
    st.KeyPressCount = 0;
    st.FreeSpinsPlayed = 0;
    st.FreeSpinsAwarded = 0;
    st.FreeSpinMode = 0;
    st.WinRollValue = 0;
    st.WinRollStep = 0;
    st.IdleTicks = 0;
    c.LABWIN.setText(Money::coins(st.FeatureWin));
    c.lblwin.setText(Money::dollars(st.FeatureWin));
    add(w.mod.bank, st.FeatureWin);
    refreshCredit();
    // CollectedWin keeps the amount for the event after FeatureWin is cleared.
    st.CollectedWin = st.FeatureWin;
    st.FeatureWin = 0;
    w.events().featureCollected(st.CollectedWin);
    banners.hideSpinsLeft();
    w.can.giveBackSpinControls();
    banners.hideCompletedBanner();
    c.panfreespin.show();
    c.autoplayoff.show();
    c.LABLASTBET.show();
    c.lbllast.show();
    c.LABTHISWIN.hide();
    c.Lblcurrentwin.hide();
    c.doublebutton.setEnabled(true);
    c.takewin.setEnabled(false);
    c.takewin.hide();
    // With autoplay on, options stay disabled and autoplay-off is enabled. The method then returns
    // before the manual controls are restored and before tmrautospin is stopped.
    if (w.can.autoplayOn()) {
        c.btnoptions.setEnabled(false);
        c.autoplayoff.setEnabled(true);
        c.autoplayon.hide();
        return;
    }
    c.btnoptions.setEnabled(true);
    c.autoplayon.setEnabled(true);
    c.coinsin.show();
    w.t.tmrautospin.stop();
    c.doublebutton.show();
    c.doublebutton.setEnabled(true);
    c.takewin.setEnabled(false);
    w.keyPreview = true;
}

void Credits::showButtonsTick()
{
    auto& c = w.c;
    c.pplay.each([](Control& b) { b.show(); });
    c.btnoptions.show();
    c.autoplayon.show();
    c.doublebutton.show();
    w.doEvents();
}

} // namespace zandor
