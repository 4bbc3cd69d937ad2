#include "SpinRequest.h"

#include "core/Checked.h"
#include "features/Money.h"
#include "game/Zandor.h"

namespace zandor {

int SpinRequest::coinsForButton(int k)
{
    constexpr int bets[7] = {0, 1, 2, 3, 5, 10, 20};
    return k >= 1 && k <= 6 ? bets[k] : 0;
}

int SpinRequest::buttonForCoins(int coins)
{
    for (int k = 1; k <= 6; ++k)
        if (coinsForButton(k) == coins)
            return k;
    return 0;
}

void SpinRequest::pressCurrentBet()
{
    if (const int k = buttonForCoins(z.st.CoinsPerLine))
        z.c.play(k).press();
}

void SpinRequest::click(int k)
{
    auto& st = z.st;
    auto& c = z.c;
    if (!c.play.has(k) || collectPending())
        return;
    c.pplay(k).hide();
    z.doEvents();
    c.autoplayon.setEnabled(false);

    if (st.FreeSpinMode != -1) {
        z.sound(113);
        st.IdleTicks = 0;
        st.AnimFrame = 0;
        st.MultiplierLastFrame = 0;
        st.WildFrame = 0;
        st.WildBlinkFrame = 0;
        st.MultiplierFrame = 0;
        st.LineIndex = 0;
        st.TickCycle = 0;
        st.CollectedWin = 0;
        st.GambleStake = 0;
        st.FeatureWin = 0;
        st.WinRollValue = 0;
        if (st.FreeSpinsPlayed >= st.FreeSpinsAwarded) {
            st.CoinsPerLine = static_cast<std::int16_t>(coinsForButton(k));
            if (z.mod.bank < st.totalBet()) {
                refuse();
                return;
            }
            c.pannomoney.hide();
        }
    }

    disableForSpin();

    if (st.FreeSpinMode == 0) {
        c.LABWIN.setText("          Good Luck");
        c.lblwin.setText(" ");
        c.lbllast.setText(Money::coins(st.totalBet()));
        z.credits.refreshCredit();
        z.t.Timerwincounter.stop();
    }

    for (int r = 1; r <= 5; ++r)
        st.ScatterCell[r] = 0;
    for (int l = 1; l <= 25; ++l)
        st.LineWinLength[l] = 0;

    z.draw.drawOutcome();

    st.KeyPressCount = 0;
    c.autoplayon.setEnabled(true);
    for (z.mod.FlashPhase = 1; z.mod.FlashPhase <= 25; ++z.mod.FlashPhase)
        c.lin(z.mod.FlashPhase).setEnabled(false);

    if (st.AutoplayState != 0)
        return;
    enableAfterSpin();
}

bool SpinRequest::collectPending() const { return z.c.takewin.visible(); }

void SpinRequest::disableForSpin()
{
    auto& c = z.c;
    c.coinsin.setEnabled(false);
    c.play.each([](Control& b) { b.setEnabled(false); });
    c.pplay.each([](Control& b) { b.setEnabled(false); });
    c.payline.each([](Control& b) { b.setEnabled(false); });
    c.btnoptions.setEnabled(false);
    c.notes.setEnabled(false);
    z.t.tmrlineflash.stop();
    z.t.Timerscatters.stop();
    z.t.Timer4.stop();
    c.doublebutton.setEnabled(false);
}

void SpinRequest::enableAfterSpin()
{
    auto& c = z.c;
    c.play.each([](Control& b) { b.setEnabled(true); });
    c.pplay.each([](Control& b) { b.setEnabled(true); });
    c.payline.each([](Control& b) { b.setEnabled(true); });
    c.coinsin.setEnabled(true);
    c.notes.setEnabled(true);
}

void SpinRequest::refuse()
{
    auto& c = z.c;
    z.sound(103);
    c.pannomoney.show();
    c.coinsin.setEnabled(true);
    c.notes.setEnabled(true);
    for (int i = 1; i <= 6; ++i) {
        c.play(i).setEnabled(false);
        c.pplay(i).setEnabled(true);
    }
    c.payline.each([](Control& b) { b.setEnabled(true); });
    z.st.AutoplayState = 0;
    z.doEvents();
}

void SpinRequest::keyPress(int& keyCode)
{
    auto& st = z.st;
    if (st.FreeSpinMode == -1 || collectPending())
        return;
    if (st.totalBet() > z.mod.bank) {
        z.sound(103);
        z.c.pannomoney.show();
        ++z.focusRequests;
        return;
    }
    z.c.autoplayon.setEnabled(false);
    add(st.KeyPressCount, 1);
    if (st.KeyPressCount > 1)
        return;
    if (keyCode == 32) {
        pressCurrentBet();
        st.KeyPressCount = 0;
    } else {
        keyCode = 32;
        st.KeyPressCount = 0;
    }
    z.c.autoplayon.setEnabled(true);
    z.keyPreview = false;
}

} // namespace zandor
