#include "GameLifecycle.h"

#include "core/Attempt.h"
#include "core/Checked.h"
#include "features/FreeSpins.h"
#include "features/Gamble.h"
#include "features/Jackpots.h"
#include "presentation/WinPresentation.h"
#include "window/MainWindow.h"
#include "window/PlayDefaults.h"
#include "window/Money.h"

#include <string>

namespace zandor {

namespace {

constexpr const char* kFirstSlot = "1";
constexpr SoundId kStartSound = SoundId::Signature;
constexpr SoundId kExitSound = SoundId::Click;

} // namespace

GameLifecycle::GameLifecycle(MainWindow& window, WinPresentation& winPresentation, FreeSpins& features,
                             Jackpots& jackpotParts, Gamble& gambleScreen)
    : w(window), presentation(winPresentation), freeSpins(features), jackpots(jackpotParts), gamble(gambleScreen),
      record(window.svc.store, window.mod)
{
}

void GameLifecycle::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    Modzandor& mod = w.mod;
    auto& c = w.c;

    attempt([&] { w.svc.host.placeAtTopLeft(); });
    attempt([&] { w.svc.host.showWindow(); });
    attempt([&] {
        if (loadSoundBank)
            loadSoundBank();
    });
    attempt([&] {
        mod.PlayerSlot = std::string(kFirstSlot); // always slot 1, whatever was used last
        record.loadPlayerRecord(mod.PlayerSlot, PlayerRecord::LoadMode::StartUp);
    });
    recordRead_ = true;
    attempt([&] {
        w.caption = MainWindow::playerCaption(mod.currentplayer);
        c.PANELBANK.setText(Money::coins(mod.bank));
        c.Lblcredit.setText(Money::dollars(mod.bank));
        c.lblgrand.setText(Money::dollars(mod.grand));
        c.lblmajor.setText(Money::dollars(mod.major));
        c.lblminor.setText(Money::dollars(mod.minor));
    });
    attempt([&] { w.svc.host.setDefaultPointer(); });
    attempt([&] {
        PlayDefaults::fillIn(mod);
        PlayDefaults::bet(w.st);
    });
    attempt([&] {
        // Payline markers: every line's own picture, not reacting to the pointer;
        // the lines not played show their "not played" picture.
        for (int i = 1; i <= 25; ++i) {
            c.lin(i).setPicture("linepics", i);
            c.lin(i).setEnabled(false);
        }
        for (int i = w.st.LinesPlayed + 1; i <= 25; ++i)
            c.lin(i).setPicture("linepics", i + 25);
        c.lin(26).setPicture("linepics", 1);
    });
    attempt([&] { PlayDefaults::fillIn(mod); });
    attempt([&] { w.sound(kStartSound); });
    attempt([&] { presentation.blankCells(); });
}

void GameLifecycle::creditOwed()
{
    auto& st = w.st;
    if (add(w.mod.bank, st.WinOwed))
        st.WinOwed = 0;
    if (add(w.mod.bank, st.FeatureWin))
        st.FeatureWin = 0;
    gamble.collectAtEnd();
}

void GameLifecycle::saveOnTheWayOut()
{
    ending_ = true;
    attempt([&] { jackpots.payAtExit(); });
    attempt([&] { freeSpins.settleAtExit(); });
    attempt([&] { creditOwed(); });
    if (onOwedCredited)
        attempt([&] { onOwedCredited(); });
    // A record that was never loaded is not saved over the stored one.
    if (!recordRead_ || (saved_ && PlayerRecord::sameRecord(w.mod, savedRecord_)))
        return;
    saved_ = true;
    savedRecord_ = w.mod;
    attempt([&] { record.savePlayerRecord(w.mod.PlayerSlot); });
    attempt([&] { w.svc.store.flush(); });
    attempt([&] {
        if (afterFinalSave)
            afterFinalSave();
    });
}

void GameLifecycle::endGame()
{
    ending_ = true;
    attempt([&] { w.svc.sound.play(number(kExitSound)); }); // whatever the sound setting
    saveOnTheWayOut();
    attempt([&] { w.svc.host.restoreDisplayResolution(); });
    attempt([&] {
        w.t.tmrlineflash.stop();
        w.t.Timerscatters.stop();
        w.t.Timer4.stop();
        w.t.timerwild.stop();
        w.t.tmrautospin.stop();
        w.t.Timerwincounter.stop();
    });
    // Pending events run once more, unless the game has closed already (this is
    // the close event of the first run's own close).
    if (!w.svc.scheduler.halted())
        attempt([&] { w.doEvents(); });
    // Closing the window runs endGame once more from its close event; that run
    // (and any other one that comes after) finds the close already under way.
    if (closeRequested_)
        return;
    closeRequested_ = true;
    attempt([&] { w.svc.host.closeAndQuit(); });
    // The program has ended: no timer of the window runs any more, so nothing
    // changes after the save.
    w.svc.scheduler.halt();
}

} // namespace zandor
