/*
 * Turns a press of play(k) into one whole spin. click guards the press and marks the spin as under
 * way. request rechecks after letting events run, fixes and tests the bet, takes the controls,
 * clears the last win marks and hands over to OutcomeDraw. It then gives the controls back unless
 * autoplay is on. keyPress lets the space bar press the current bet's button.
 */
#include "SpinRequest.h"

#include "core/Translation.h"
#include "OutcomeDraw.h"
#include "core/Checked.h"
#include "features/Credits.h"
#include "rules/BetButtons.h"
#include "rules/CreditLimit.h"
#include "window/MainWindow.h"
#include "window/Money.h"

#include <algorithm>

namespace zandor {

namespace {
constexpr const char* kCreditTooLarge =
    ZT_NOOP("Messages", "This spin could win more than the credit can hold. Choose a smaller bet or fewer lines.");
} // namespace

void SpinRequest::pressCurrentBet()
{
    // buttonForCoins gives 0 when no button has the current coins per line, and then nothing is
    // pressed.
    if (const int k = BetButtons::buttonForCoins(w.st.CoinsPerLine))
        w.c.play(k).press();
}

void SpinRequest::click(int k)
{
    if (!w.c.play.has(k) || !w.can.maySpin())
        return;
    // The destructor clears the flag, so it falls on every return from request, early ones
    // included.
    struct UnderWay {
        bool& flag;
        explicit UnderWay(bool& f) : flag(f) { flag = true; }
        ~UnderWay() { flag = false; }
    } underWay(underWay_);
    request(k);
}

void SpinRequest::request(int k)
{
    auto& st = w.st;
    auto& c = w.c;
    c.pplay(k).hide();
    w.doEvents();
    // What ran then may have started what a spin must not run over: a gamble
    // (its stake is out of the credit), a jackpot, or another window of the game
    // (the options could change the player).
    if (w.can.spinHeldBack() || !w.enabled)
        return;
    c.autoplayon.setEnabled(false);

    // Mode -1 is a free spin under way: it gets none of these resets and no bet check.
    if (st.FreeSpinMode != -1) {
        w.sound(SoundId::ReelsStart);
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
        // The bet is taken from k and checked only when no awarded free spins remain; otherwise
        // the spin keeps the current coins per line.
        if (st.FreeSpinsPlayed >= st.FreeSpinsAwarded) {
            st.CoinsPerLine = static_cast<std::int16_t>(BetButtons::coinsForButton(k));
            if (w.mod.bank < st.totalBet()) {
                refuse();
                return;
            }
            if (!creditHoldsTheLargestWin()) {
                refuseTooLarge();
                return;
            }
            c.pannomoney.hide();
        }
    }

    disableForSpin();

    if (st.FreeSpinMode == 0) {
        //: Shown in place of the win while the reels spin.
        c.LABWIN.setText("          " + ZT("MainWindow", "Good Luck"));
        c.lblwin.setText(" ");
        c.lbllast.setText(Money::coins(st.totalBet()));
        credits.refreshCredit();
        w.t.Timerwincounter.stop();
    }

    for (int r = 1; r <= 5; ++r)
        st.ScatterCell[r] = 0;
    for (int l = 1; l <= 25; ++l)
        st.LineWinLength[l] = 0;

    // Returns only when the spin has been drawn, animated and settled, redraws included.
    draw.drawOutcome();

    st.KeyPressCount = 0;
    c.autoplayon.setEnabled(true);
    // FlashPhase doubles as the counter and ends at 26, the same value resetPresentation leaves.
    for (w.mod.FlashPhase = 1; w.mod.FlashPhase <= 25; ++w.mod.FlashPhase)
        c.lin(w.mod.FlashPhase).setEnabled(false);

    // While autoplay is on, the spin controls stay taken.
    if (w.can.autoplayOn())
        return;
    w.can.giveBackSpinControls();
}

void SpinRequest::disableForSpin()
{
    auto& c = w.c;
    w.can.takeSpinControls();
    c.btnoptions.setEnabled(false);
    w.t.tmrlineflash.stop();
    w.t.Timerscatters.stop();
    w.t.Timer4.stop();
    c.doublebutton.setEnabled(false);
}

bool SpinRequest::creditHoldsTheLargestWin() const
{
    const auto& mod = w.mod;
    // The largest jackpot pool goes into the largest win; the credit after the bet is worked out
    // in 64 bits, so bank minus bet cannot overflow.
    const std::int64_t pool = std::max({mod.grand, mod.major, mod.minor});
    return CreditLimit::canTake(std::int64_t{mod.bank} - w.st.totalBet(),
                                CreditLimit::largestSpinWin(w.st.CoinsPerLine, w.st.LinesPlayed, pool));
}

void SpinRequest::refuseTooLarge()
{
    w.svc.dialogs.message(Translation::text("Messages", kCreditTooLarge), w.caption, MessageIcon::Information);
    giveBackControls();
}

void SpinRequest::refuse()
{
    w.sound(SoundId::NoCredit);
    w.c.pannomoney.show();
    giveBackControls();
}

void SpinRequest::giveBackControls()
{
    w.can.giveBackSpinControls();
    w.c.play.each([](Control& b) { b.setEnabled(false); });
    w.can.setAutoplay(false);
    w.doEvents();
}

void SpinRequest::keyPress(int& keyCode)
{
    auto& st = w.st;
    if (!w.can.maySpinByKey())
        return;
    if (st.totalBet() > w.mod.bank) {
        w.sound(SoundId::NoCredit);
        w.c.pannomoney.show();
        ++w.focusRequests;
        return;
    }
    w.c.autoplayon.setEnabled(false);
    // KeyPressCount counts keys until the press below returns: a key let in while that spin runs
    // finds the count at 1, raises it to 2 and is dropped.
    add(st.KeyPressCount, 1);
    if (st.KeyPressCount > 1)
        return;
    if (keyCode == 32) {
        pressCurrentBet();
        st.KeyPressCount = 0;
    } else {
        // Any other key becomes a space for the window and spins nothing here.
        keyCode = 32;
        st.KeyPressCount = 0;
    }
    w.c.autoplayon.setEnabled(true);
    // Previewing comes back with the next tick of the tick timer; before the
    // first spin that timer is not running, so it comes back at once.
    w.keyPreview = !w.t.tmrtick.enabled();
}

} // namespace zandor
