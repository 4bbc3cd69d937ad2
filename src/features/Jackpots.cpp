/*
 * Takes a mystery jackpot from its trigger to the ball run, and runs the window's general tick
 * timer. outcomeKept marks a three-bell paid spin as owed with BallRun. start then stops the other
 * animations and starts tmrbell. bellTick swings the bell symbols until TickCycle, which tick
 * advances, reaches kBellCycle, and then hands over to tmrdecidejackpot.
 */
#include "Jackpots.h"

#include "BallRun.h"
#include "JackpotPools.h"
#include "core/Checked.h"
#include "features/rules/JackpotRules.h"
#include "window/Cells.h"
#include "window/MainWindow.h"

namespace zandor {

namespace {
constexpr SoundId kBellSound = SoundId::BellSymbol;
// The trigger symbol swings through pictures 2..7 of the image list morphing.
constexpr int kLastSwing = 7;
} // namespace

void Jackpots::outcomeKept()
{
    if (w.st.FreeSpinMode == 0 && w.st.BellCount >= JackpotRules::kBellsNeeded)
        ball.owe();
}

void Jackpots::start()
{
    auto& t = w.t;
    w.st.BellCount = 0;
    w.doEvents();
    t.tmrautospin.stop();
    t.tmrlineflash.stop();
    t.timerwild.stop();
    t.Timer4.stop();
    t.tmrbell.start();
    t.tmrshowjackpot.stop();
    ball.begin();
}

void Jackpots::growPools() { pools.grow(); }

bool Jackpots::running() const { return ball.stage() != BallRun::Stage::Idle; }

void Jackpots::payAtExit() { ball.payAtExit(); }

void Jackpots::bellTick()
{
    auto& st = w.st;
    auto& c = w.c;
    c.panfreespin.hide();
    // AnimFrame restarts at 1 with a bell sound when it is unset or past the last swing picture.
    // After the increment, the pictures shown therefore cycle through 2..7.
    if (st.AnimFrame >= kLastSwing || st.AnimFrame < 1) {
        st.AnimFrame = 1;
        w.sound(kBellSound);
        w.doEvents();
    }
    ++st.AnimFrame;
    for (int r = 1; r <= 3; ++r) {
        const int cell = st.BellCell[r];
        if (cell >= 1 && cell <= 15 && Cells::reelOf(cell) == r) {
            c.flasher(cell).setPicture("morphing", st.AnimFrame);
            c.flasher(cell).show();
        }
    }
    if (st.TickCycle < kBellCycle)
        return;
    c.jackpotframe.show();
    st.TickCycle = 0;
    w.t.tmrdecidejackpot.setInterval(100);
    w.t.tmrdecidejackpot.start();
    w.t.tmrbell.stop();
}

void Jackpots::tick()
{
    auto& st = w.st;
    w.keyPreview = true;
    add(st.IdleTicks, 1);
    add(st.TickCycle, 1);
    // TickCycle runs 1..50 over and over, so bellTick reaches kBellCycle (50) after about five
    // seconds at 100 ms per tick.
    if (st.TickCycle > 50)
        st.TickCycle = 1;
    pools.showLabels();
    w.doEvents();
}

} // namespace zandor
