#include "Zandor.h"

namespace zandor {

Zandor::Zandor(Services services, Modzandor& mod)
    : window(services, mod), presentation(window), banners(window), pools(window), credits(window, banners),
      ball(window, pools, credits), jackpots(window, pools, ball), freeSpins(window, banners, jackpots),
      reels(window, credits), settle(window, reels, freeSpins, jackpots), draw(window, settle, presentation),
      spin(window, draw, credits, jackpots), lifecycle(window, presentation, freeSpins, jackpots), menu(window),
      linkOpener(window.svc), payTable(window), aboutWindow(window, linkOpener)
{
    wireHandlers();
    window.t.tmrshowbuttons.start();
}

void Zandor::wireHandlers()
{
    MainControls& c = window.c;
    MainTimers& t = window.t;

    window.onKeyPreview = [this](int& key) { spin.keyPress(key); };

    // Spins: the bet pictures press the program's spin buttons.
    for (int k = 1; k <= 6; ++k) {
        c.play(k).onClick = [this, k] { spin.click(k); };
        c.pplay(k).onMouseDown = [&c, k](int) {
            c.pplay(k).hide();
            c.play(k).press();
        };
        c.pplay(k).onMouseUp = [&c, k](int) { c.pplay(k).show(); };
    }

    // Money.
    c.coinsin.onMouseDown = [this](int) { credits.coinsMouseDown(); };
    c.coinsin.onMouseUp = [this](int) { credits.coinsMouseUp(); };
    c.notes.onMouseDown = [this](int) { credits.notesMouseDown(); };
    c.notes.onMouseUp = [this](int) { credits.notesMouseUp(); };
    c.takewin.onClick = [this] { credits.takeWin(); };
    t.tmrcoins.onTick = [this] { credits.coinTick(); };
    t.Timerwincounter.onTick = [this] { credits.winCounterTick(); };
    t.tmrshowbuttons.onTick = [this] { credits.showButtonsTick(); };

    // The tick timer.
    t.tmrtick.onTick = [this] { jackpots.tick(); };

    // Free spins: the awarded banner's blink, and the timer that plays them.
    t.tmrfrees.onTick = [this] { banners.blinkTick(); };
    t.Timerrespin.onTick = [this] { freeSpins.respinTick(); };

    // Mystery jackpots: the swinging trigger symbols, the ball run, the won tier.
    t.tmrbell.onTick = [this] { jackpots.bellTick(); };
    t.tmrdecidejackpot.onTick = [this] { ball.runTick(); };
    t.tmrshowjackpot.onTick = [this] { ball.showTick(); };

    // The way out.
    c.Image2.onClick = [this] { lifecycle.endGame(); };

    wireScreens();
}

void Zandor::wireScreens()
{
    MainControls& c = window.c;

    // The slide-out menu.
    c.btnopenmenu.onMouseMove = [this] { menu.openMenuMouseMove(); };
    window.onMouseMove = [this] { menu.windowMouseMove(); };
    c.about.onClick = [this] { aboutWindow.open(); };
    c.mnuviewpaytable.onClick = [this] { payTable.open(); };
    c.viewpaylines.onClick = [this] {
        if (!openPaylineViewer)
            return;
        openPaylineViewer();
        window.c.menupic.hide(); // the viewer's last step: the menu goes
    };
    c.xit.onClick = [this] { lifecycle.endGame(); };

    // The pay table.
    payTable.btnunloadpays.onClick = [this] { payTable.closeClick(); };

    // The about window.
    aboutWindow.cmdOK.onClick = [this] { aboutWindow.okClick(); };
    aboutWindow.cmdweblink.onClick = [this] { aboutWindow.linkClick(); };
}

} // namespace zandor
