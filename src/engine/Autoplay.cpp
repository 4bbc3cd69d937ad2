#include "Autoplay.h"

#include "core/Translation.h"
#include "rules/BetButtons.h"
#include "window/MainWindow.h"

namespace zandor {

//: The notice shown the first time autoplay is switched on; keep its six
//: lines (each but the last ends in a carriage return).
const char* const Autoplay::kNotice = ZT_NOOP("Messages", " ..............PLEASE READ.................\r"
                                                          " When you use this function all other Functions are\r"
                                                          "   unavailable to you until you turn the Autoplay OFF \r"
                                                          " To turn Autoplay OFF Click on the Autoplayoff button.\r"
                                                          "  \r"
                                                          "  This message will not appear again");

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
    if (w.can.gambleShowing())
        return;
    if (readNoticeFlag)
        readNoticeFlag(st.AutoplayNoticeSeen);
    if (st.AutoplayNoticeSeen == 0)
        w.svc.dialogs.message(Translation::text("Messages", kNotice), kNoticeTitle, MessageIcon::Information);
    st.AutoplayNoticeSeen = -1;
    if (writeNoticeFlag)
        writeNoticeFlag();
    w.t.tmrautospin.start();
    if (!BetButtons::buttonForCoins(st.CoinsPerLine))
        return;
    w.can.setAutoplay(true);
    w.c.autoplayoff.setEnabled(true);
    pressCurrentBet();
}

void Autoplay::onButtonUp() { w.c.autoplayon.show(); }

void Autoplay::switchOff()
{
    auto& c = w.c;
    c.autoplayoff.hide();
    w.doEvents();
    w.can.setAutoplay(false);
    w.t.tmrautospin.stop();
    w.keyPreview = true;
    // The gamble screen keeps its own buttons until it closes; a spin under way
    // gives the controls back when it ends.
    if (w.can.gambleShowing() || w.can.spinRunning())
        return;
    w.can.giveBackSpinControls();
    c.btnoptions.setEnabled(true);
}

void Autoplay::offButtonUp() { w.c.autoplayoff.show(); }

void Autoplay::tick()
{
    auto& st = w.st;
    // The feature's own timer plays the free spins; a jackpot is paid first.
    if (!w.can.autoplayMayAct() || st.IdleTicks < st.AutospinDelay)
        return;
    st.IdleTicks = 0;
    // A finished feature waits for its total to be taken (its button may be
    // hidden by the payline viewer: then nothing is pressed).
    if (w.can.winWaiting()) {
        if (w.c.takewin.visible())
            w.c.takewin.press();
        return;
    }
    if (st.CoinsPerLine == 1)
        w.doEvents();
    pressCurrentBet();
}

} // namespace zandor
