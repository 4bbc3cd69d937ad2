#include "Zandor.h"

#include "lifecycle/store/PlayerRecord.h"

namespace zandor {

Zandor::Zandor(Services services, Modzandor& mod)
    : window(services, mod), presentation(window), flash(window), symbols(window), lines(window),
      viewer(window), banners(window), pools(window), credits(window, banners),
      ball(window, pools, credits), jackpots(window, pools, ball), freeSpins(window, banners, jackpots),
      gamble(window, credits, jackpots), reels(window, credits), settle(window, reels, freeSpins, jackpots),
      draw(window, settle, presentation), spin(window, draw, credits), autoplay(window),
      lifecycle(window, presentation, freeSpins, jackpots, gamble), optionValues(window, options),
      optionsStatistics(window, options), playerSlots(window, options, credits, optionValues, optionsStatistics),
      optionsDialog(window, options, playerSlots, optionValues, optionsStatistics), displaySwitch(window, optionsDialog), menu(window),
      linkOpener(window.svc), payTable(window), aboutWindow(window, linkOpener),
      history(window), saver(window, gamble, ball), contextMenu(window, gamble, displaySwitch)
{
    window.can.spinUnderWay = [this] { return spin.underWay(); };
    window.can.jackpotRunning = [this] { return jackpots.running(); };
    window.can.viewerOpen = [this] { return viewer.isOpen(); };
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

    // What the reels show of a win.
    t.tmrlineflash.onTick = [this] { flash.tick(); };
    t.Timer4.onTick = [this] { symbols.wildTick(); };
    t.timerwild.onTick = [this] { symbols.freeSpinWildTick(); };
    t.Timerscatters.onTick = [this] { symbols.scatterTick(); };

    // Lines played, and the paylines shown whole.
    for (int k = 1; k <= 5; ++k) {
        c.payline(k).onMouseDown = [this, k](int) { lines.press(k); };
        c.payline(k).onMouseUp = [this, k](int) { lines.release(k); };
    }
    for (int n = 1; n <= 26; ++n)
        c.lin(n).onMouseMove = [this, n] { viewer.hoverMarker(n); };
    c.Btnreturn2game.onClick = [this] { viewer.close(); };
    openPaylineViewer = [this] { viewer.open(); };

    // The gamble.
    GambleControls& g = c.gamble;
    c.doublebutton.onMouseDown = [this](int) { gamble.start(); };
    g.betred.onClick = [this] { gamble.guessRed(); };
    g.betblack.onClick = [this] { gamble.guessBlack(); };
    for (int k = 1; k <= 4; ++k)
        g.suitbet(k).onClick = [this, k] { gamble.guessSuit(k); };
    g.cancelbet.onClick = [this] { gamble.collect(); };

    // Autoplay, with its notice flag in the store.
    c.autoplayon.onMouseDown = [this](int) { autoplay.switchOn(); };
    c.autoplayon.onMouseUp = [this](int) { autoplay.onButtonUp(); };
    c.autoplayoff.onMouseDown = [this](int) { autoplay.switchOff(); };
    c.autoplayoff.onMouseUp = [this](int) { autoplay.offButtonUp(); };
    t.tmrautospin.onTick = [this] { autoplay.tick(); };
    autoplay.readNoticeFlag = [this](std::int16_t& seen) {
        PlayerRecord(window.svc.store, window.mod).readNoticeFlag(seen);
    };
    autoplay.writeNoticeFlag = [this] { PlayerRecord(window.svc.store, window.mod).writeNoticeFlag(); };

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

    wireOptions();
    wireScreens();
    wireHistory();
    wireSaves();
}

void Zandor::wireOptions()
{
    MainControls& c = window.c;
    OptionsControls& o = options.c;

    c.btnoptions.onMouseDown = [this](int) { optionsDialog.optionsMouseDown(); };
    c.btnoptions.onMouseUp = [this](int) { optionsDialog.optionsMouseUp(); };
    options.onQueryUnload = [this] { optionsDialog.queryUnload(); };
    // The options window's events are the game's handlers too.
    options.tree.dispatch = window.tree.dispatch;

    for (int k = 1; k <= 6; ++k)
        o.machine(k).onClick = [this, k] { playerSlots.select(k); };
    o.player1.onKeyPress = [this](int& key) { playerSlots.nameKeyPress(key); };
    o.btnokplayer.onClick = [this] { optionsDialog.okClick(); };
    o.Btndeletedetails.onClick = [this] { optionsDialog.deleteClick(); };

    for (int i = 0; i <= 2; ++i)
        o.Amtpayout(i).onClick = [this, i] { optionValues.payoutClick(i); };
    for (int i = 0; i <= 4; ++i)
        o.setspeed(i).onClick = [this, i] { optionValues.speedClick(i); };
    for (int i = 1; i <= 2; ++i) {
        o.sounds(i).onClick = [this, i] { optionValues.soundsClick(i); };
        o.wincounter(i).onClick = [this, i] { optionValues.winCounterClick(i); };
    }

    o.cmdlargescreen.onClick = [this] { displaySwitch.largeScreenClick(); };
    o.cmdorigonal.onClick = [this] { displaySwitch.originalClick(); };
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

void Zandor::wireHistory()
{
    // The history hears what the parts of the game tell as it happens. A program
    // that keeps no history (the pay sheet's simulations) records none.
    if (!window.svc.history.keeps())
        return;
    window.listen(events);
    optionsDialog.onDetailsDeleted = [this](const std::string& slot) { history.detailsDeleted(slot); };
    lifecycle.onOwedCredited = [this] { history.ended(); };
}

void Zandor::wireSaves()
{
    // The end saves last: a handler it interrupted stops at its next wait, so
    // nothing moves money after it.
    lifecycle.afterFinalSave = [this] { saver.stop(); };
    // A program that keeps no history (the pay sheet's simulations) has no
    // player whose record is kept as it plays.
    if (!window.svc.history.keeps())
        return;
    MainControls& c = window.c;
    GambleControls& g = c.gamble;
    OptionsControls& o = options.c;
    // A game reaches the history while these handlers run (as it is told), before
    // the record that counts it is handed to the store once they have returned.
    auto around = [this](std::function<void()>& handler) {
        handler = [this, inner = handler] { saver.around([&] {
                                                 if (inner)
                                                     inner();
                                             }); };
    };
    auto aroundPress = [this](std::function<void(int)>& handler) {
        handler = [this, inner = handler](int b) { saver.around([&] {
                                                       if (inner)
                                                           inner(b);
                                                   }); };
    };
    for (int k = 1; k <= 6; ++k) {
        around(c.play(k).onClick);
        around(o.machine(k).onClick); // another slot: the one left and the one chosen
    }
    around(c.takewin.onClick);
    aroundPress(c.coinsin.onMouseDown);
    aroundPress(c.notes.onMouseDown);
    around(window.t.tmrcoins.onTick);
    aroundPress(c.doublebutton.onMouseDown);
    around(g.betred.onClick);
    around(g.betblack.onClick);
    for (int k = 1; k <= 4; ++k)
        around(g.suitbet(k).onClick);
    around(g.cancelbet.onClick);
    around(window.t.tmrshowjackpot.onTick);
    around(window.t.tmrautospin.onTick);
    around(window.t.Timerrespin.onTick);
    around(window.t.tmrtick.onTick);
    around(o.btnokplayer.onClick);
    around(o.Btndeletedetails.onClick);
    around(options.onQueryUnload);
}

} // namespace zandor
