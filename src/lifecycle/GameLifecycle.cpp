#include "GameLifecycle.h"

#include "features/Money.h"
#include "game/Zandor.h"

#include <exception>
#include <string>

namespace zandor {

namespace {

constexpr const char* kCaption = "Current Player       ";
constexpr const char* kFirstSlot = "1";
constexpr int kStartSound = 117;
constexpr int kExitSound = 130;

// One step of start-up or shut-down: a step that fails is skipped and the
// sequence goes on with the next one.
template <class Step>
void attempt(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

GameLifecycle::GameLifecycle(Zandor& game, WindowHost& windowHost)
    : z(game), host(windowHost), record(game.svc.store, game.mod)
{
    z.c.Image2.onClick = [this] { endGame(); };
}

void GameLifecycle::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    Modzandor& mod = z.mod;
    auto& c = z.c;

    attempt([&] { host.placeAtTopLeft(); });
    attempt([&] { host.showWindow(); });
    attempt([&] {
        if (loadSoundBank)
            loadSoundBank();
    });
    attempt([&] {
        mod.PlayerSlot = std::string(kFirstSlot); // always slot 1, whatever was used last
        record.loadPlayerRecord(mod.PlayerSlot, PlayerRecord::LoadMode::StartUp);
    });
    attempt([&] {
        z.caption = std::string(kCaption).append(mod.currentplayer);
        c.PANELBANK.setText(Money::coins(mod.bank));
        c.Lblcredit.setText(Money::dollars(mod.bank));
        c.lblgrand.setText(Money::dollars(mod.grand));
        c.lblmajor.setText(Money::dollars(mod.major));
        c.lblminor.setText(Money::dollars(mod.minor));
    });
    attempt([&] { host.setDefaultPointer(); });
    attempt([&] {
        if (mod.machinepay == 0)
            mod.machinepay = 5;
        if (mod.reelspeed < 1)
            mod.reelspeed = 1;
        z.st.LinesPlayed = 25;
        z.st.CoinsPerLine = 1;
    });
    attempt([&] {
        // Payline markers: every line's own picture, not reacting to the pointer;
        // the lines not played show their "not played" picture.
        for (int i = 1; i <= 25; ++i) {
            c.lin(i).setPicture("linepics", i);
            c.lin(i).setEnabled(false);
        }
        for (int i = z.st.LinesPlayed + 1; i <= 25; ++i)
            c.lin(i).setPicture("linepics", i + 25);
        c.lin(26).setPicture("linepics", 1);
    });
    attempt([&] {
        if (mod.reelspeed < 1)
            mod.reelspeed = 1;
    });
    attempt([&] { z.sound(kStartSound); });
    attempt([&] { z.presentation.blankCells(); });
}

void GameLifecycle::endGame()
{
    ending_ = true;
    attempt([&] { z.svc.sound.play(kExitSound); }); // whatever the sound setting
    // A record that was never loaded is not saved over the stored one.
    if (loaded_)
        attempt([&] { record.savePlayerRecord(z.mod.PlayerSlot); });
    attempt([&] { host.restoreDisplayResolution(); });
    attempt([&] {
        z.t.tmrlineflash.stop();
        z.t.Timerscatters.stop();
        z.t.Timer4.stop();
        z.t.timerwild.stop();
        z.t.tmrautospin.stop();
        z.t.Timerwincounter.stop();
    });
    attempt([&] { z.doEvents(); });
    // Closing the window runs endGame once more from its close event; that run
    // (and any other one that comes after) finds the close already under way.
    if (closeRequested_)
        return;
    closeRequested_ = true;
    attempt([&] { host.closeAndQuit(); });
    // The program has ended: no timer of the window runs any more, so nothing
    // changes after the save.
    for (const auto& timer : z.svc.scheduler.timers())
        timer->stop();
}

} // namespace zandor
