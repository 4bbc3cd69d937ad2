/*
 * Runs the jackpot sequence as a state machine over Stage. owe marks a kept jackpot, begin resets
 * the ball and sets Running, and runTick moves the ball on each tmrdecidejackpot tick. Once the
 * ball reaches its target, stop wins the tier and starts tmrshowjackpot, and showTick displays the
 * win and then pays it. payAtExit settles whatever stage the game ends in and sets paidAtExit_,
 * after which owe and begin do nothing.
 */
#include "BallRun.h"

#include "Credits.h"
#include "JackpotPools.h"
#include "core/Checked.h"
#include "window/MainWindow.h"

namespace zandor {

namespace {
constexpr SoundId kLoopSound = SoundId::BallRattle;
constexpr SoundId kWonSound = SoundId::JackpotBell;
} // namespace

void BallRun::owe()
{
    if (!paidAtExit_)
        stage_ = Stage::Owed;
}

void BallRun::begin()
{
    if (paidAtExit_)
        return;
    auto& st = w.st;
    st.BallDelay = 0;
    st.BallLeft = 0;
    st.BallTop = 0;
    st.TargetStation = 0;
    st.BallPhase = 0;
    st.BallStation = 0;
    w.mod.JackpotAward = 0;
    st.BallLaps = 0;
    st.BallStation = static_cast<std::int16_t>(w.svc.random.draw(JackpotRules::kStations));
    w.c.jackpotball11.hide();
    w.c.jackpotball21.hide();
    w.c.jackpotball31.hide();
    stage_ = Stage::Running;
}

void BallRun::place(int station)
{
    auto& st = w.st;
    st.BallLeft = static_cast<std::int16_t>(JackpotRules::kStationTable[station].left);
    st.BallTop = static_cast<std::int16_t>(JackpotRules::kStationTable[station].top);
    w.c.jackpotball11.move(st.BallLeft, st.BallTop);
}

void BallRun::runTick()
{
    auto& st = w.st;
    auto& c = w.c;
    w.soundLooped(kLoopSound);
    // Phase 0 moves one station per tick. The first time the ball passes the last station, the
    // loop only sets BallLaps and goes round again, so the wrap costs no tick. The second pass
    // ends the fast lap and draws the target.
    while (st.BallPhase == 0) {
        c.jackpotpicture.hide();
        c.jackpotball11.show();
        add(st.BallStation, 1);
        if (st.BallStation >= 1 && st.BallStation <= JackpotRules::kStations)
            place(st.BallStation);
        if (st.BallStation <= JackpotRules::kStations)
            return;
        st.BallStation = 0;
        if (st.BallLaps == 0) {
            st.BallLaps = 1; // the ball goes on round at once
            continue;
        }
        st.BallPhase = 1;
        st.TargetStation = static_cast<std::int16_t>(w.svc.random.draw(JackpotRules::kStations));
    }
    // In the slowing lap the timer interval grows by 100 each tick, starting from the 0 that begin
    // set. A target of 5 is reached after intervals of 100, 200, 300, 400 and 500.
    add(st.BallDelay, 100);
    w.t.tmrdecidejackpot.setInterval(st.BallDelay);
    add(st.BallStation, 1);
    if (st.BallStation >= 1 && st.BallStation <= JackpotRules::kStations)
        place(st.BallStation);
    if (st.BallStation != st.TargetStation)
        return;
    stop(st.TargetStation);
}

void BallRun::stop(int station)
{
    w.svc.sound.stop();
    tier_ = JackpotRules::tierOfStation(station);
    pools.win(tier_);
    stage_ = Stage::Stopped;
    w.sound(kWonSound);
    w.t.tmrshowjackpot.start();
    w.t.tmrdecidejackpot.stop();
}

void BallRun::showTick()
{
    auto& st = w.st;
    auto& c = w.c;
    add(st.ShowTicks, 1);
    add(st.BallBlink, 1);
    if (st.BallBlink > 4)
        st.BallBlink = 1;
    add(st.JackpotFrame, 1);

    Control* balls[] = {&c.jackpotball11, &c.jackpotball21, &c.jackpotball31};
    // BallBlink cycles 1..4: 2 lights the second ball, 3 the third, and 1 and 4 the first, each at
    // the stopped station.
    const int lit = st.BallBlink == 2 ? 1 : st.BallBlink == 3 ? 2 : 0;
    for (int b = 0; b < 3; ++b) {
        if (b == lit) {
            balls[b]->move(st.BallLeft, st.BallTop);
            balls[b]->show();
        } else {
            balls[b]->hide();
        }
    }

    // Four sparkle frames per tier: minor 1-4, major 5-8, grand 9-12.
    c.jackpotpicture.show();
    const int first = 1 + 4 * static_cast<int>(tier_);
    // Keeps the frame within the won tier's four; with first = 5, the frames run 5, 6, 7, 8 and
    // then back to 5.
    if (st.JackpotFrame < first || st.JackpotFrame > first + 3)
        st.JackpotFrame = static_cast<std::int16_t>(first);
    c.jackpotpicture.setPicture("jackpotwin", st.JackpotFrame);

    if (st.ShowTicks < kShowTicks)
        return;
    for (Control* b : balls)
        b->hide();
    w.t.tmrshowjackpot.stop();
    c.jackpotframe.hide();
    c.jackpotpicture.hide();
    st.BellCount = 0;
    pay();
    st.ShowTicks = 0;
    // While free spins won by the same spin wait, their panel stays hidden and
    // autoplay stays off until the feature is collected; the first of them
    // follows after the usual pause.
    if (st.FreeSpinsAwarded == 0) {
        c.panfreespin.show();
        if (w.can.autoplayOn())
            w.t.tmrautospin.start();
    } else {
        st.IdleTicks = 0;
    }
    w.doEvents();
}

void BallRun::pay()
{
    // Pays whatever w.mod.JackpotAward holds; stop or payAtExit calls pools.win for the tier
    // first.
    add(w.mod.bank, w.mod.JackpotAward);
    credits.refreshCredit();
    w.events().jackpotPaid(static_cast<int>(tier_), w.mod.JackpotAward);
    pools.reset(tier_);
    stage_ = Stage::Idle;
}

void BallRun::payAtExit()
{
    const auto& st = w.st;
    // Nothing of the sequence runs after this: the end lets pending events run
    // before the window closes.
    w.t.tmrbell.stop();
    w.t.tmrdecidejackpot.stop();
    w.t.tmrshowjackpot.stop();
    // Idle returns before paidAtExit_ is set, so ending with no jackpot leaves owe and begin
    // working. Owed and Running reuse the slowing lap's target only when one has been drawn and is
    // in range; otherwise they draw a station. Stopped has already won its tier in stop and is
    // only paid.
    switch (stage_) {
    case Stage::Idle:
        return;
    case Stage::Owed:
    case Stage::Running: {
        const bool drawn = st.BallPhase == 1 && st.TargetStation >= 1 && st.TargetStation <= JackpotRules::kStations;
        const int station = drawn ? st.TargetStation : w.svc.random.draw(JackpotRules::kStations);
        tier_ = JackpotRules::tierOfStation(station);
        pools.win(tier_);
        pay();
        break;
    }
    case Stage::Stopped:
        pay();
        break;
    }
    paidAtExit_ = true;
}

} // namespace zandor
