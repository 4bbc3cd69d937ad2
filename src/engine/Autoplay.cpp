#include "Autoplay.h"

#include "features/Jackpots.h"
#include "SpinRequest.h"
#include "rules/BetButtons.h"
#include "window/MainWindow.h"

namespace zandor {

const char* const Autoplay::kNotice = " ..............PLEASE READ.................\r"
                                      " When you use this function all other Functions are\r"
                                      "   unavailable to you until you turn the Autoplay OFF \r"
                                      " To turn Autoplay OFF Click on the Autoplayoff button.\r"
                                      "  \r"
                                      "  This message will not appear again";

bool Autoplay::gambleShowing() const { return w.c.gamble.pandouble.visible(); }

void Autoplay::pressCurrentBet()
{
    if (const int k = BetButtons::buttonForCoins(w.st.CoinsPerLine))
        w.c.play(k).press();
}

void Autoplay::switchOn()
{
    auto& st = w.st;
    w.c.autoplayon.hide();
    w.keyPreview = false;
    // A stake on the gamble screen is settled first, by a guess or TAKE WIN.
    if (gambleShowing())
        return;
    if (readNoticeFlag)
        readNoticeFlag(st.AutoplayNoticeSeen);
    if (st.AutoplayNoticeSeen == 0)
        w.svc.dialogs.message(kNotice, kNoticeTitle, MessageIcon::Information);
    st.AutoplayNoticeSeen = -1;
    if (writeNoticeFlag)
        writeNoticeFlag();
    w.t.tmrautospin.start();
    if (!BetButtons::buttonForCoins(st.CoinsPerLine))
        return;
    st.AutoplayState = kOn;
    w.c.autoplayoff.setEnabled(true);
    pressCurrentBet();
}

void Autoplay::onButtonUp() { w.c.autoplayon.show(); }

void Autoplay::switchOff()
{
    auto& c = w.c;
    c.autoplayoff.hide();
    w.doEvents();
    w.st.AutoplayState = 0;
    w.t.tmrautospin.stop();
    w.keyPreview = true;
    // The gamble screen keeps its own buttons until it closes; a spin under way
    // gives the controls back when it ends.
    if (gambleShowing() || spin.underWay())
        return;
    c.play.each([](Control& b) { b.setEnabled(true); });
    c.pplay.each([](Control& b) { b.setEnabled(true); });
    c.payline.each([](Control& b) { b.setEnabled(true); });
    c.btnoptions.setEnabled(true);
    c.coinsin.setEnabled(true);
    c.notes.setEnabled(true);
}

void Autoplay::offButtonUp() { w.c.autoplayoff.show(); }

void Autoplay::tick()
{
    auto& st = w.st;
    if (st.AutoplayState == 0 || st.IdleTicks < st.AutospinDelay)
        return;
    // The feature's own timer plays the free spins; a jackpot is paid first.
    if (st.FreeSpinMode == -1 || jackpots.running())
        return;
    st.IdleTicks = 0;
    // A finished feature waits for its total to be taken.
    if (w.c.takewin.visible()) {
        w.c.takewin.press();
        return;
    }
    if (st.CoinsPerLine == 1)
        w.doEvents();
    pressCurrentBet();
}

} // namespace zandor
