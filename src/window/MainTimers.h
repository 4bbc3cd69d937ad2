/*
 * Registers the main window's timers with the Scheduler, each by name with its interval in
 * milliseconds, and keeps a reference to each for the parts of the game to start and stop.
 */
#pragma once
// The main window's timers (intervals in milliseconds). Only tmrshowbuttons runs
// from start-up.
#include "core/Scheduler.h"

namespace zandor {

struct MainTimers {
    // The initializers follow member declaration order. Intervals run from 50 ms for
    // Timerwincounter to 400 ms for tmrautospin; tmrshowbuttons and Timerrespin use 200 ms, and
    // all the others use 100 ms.
    explicit MainTimers(Scheduler& s)
        : tmrshowbuttons(s.addTimer("tmrshowbuttons", 200)),
          tmrautospin(s.addTimer("tmrautospin", 400)),
          tmrlineflash(s.addTimer("tmrlineflash", 100)),
          Timer4(s.addTimer("Timer4", 100)),
          timerwild(s.addTimer("timerwild", 100)),
          Timerscatters(s.addTimer("Timerscatters", 100)),
          tmrfrees(s.addTimer("tmrfrees", 100)),
          Timerrespin(s.addTimer("Timerrespin", 200)),
          tmrbell(s.addTimer("tmrbell", 100)),
          tmrdecidejackpot(s.addTimer("tmrdecidejackpot", 100)),
          tmrshowjackpot(s.addTimer("tmrshowjackpot", 100)),
          tmrtick(s.addTimer("tmrtick", 100)),
          tmrcoins(s.addTimer("tmrcoins", 100)),
          Timerwincounter(s.addTimer("Timerwincounter", 50))
    {
    }

    Timer& tmrshowbuttons;
    Timer& tmrautospin;
    Timer& tmrlineflash;
    Timer& Timer4;
    Timer& timerwild;
    Timer& Timerscatters;
    Timer& tmrfrees;
    Timer& Timerrespin;
    Timer& tmrbell;
    Timer& tmrdecidejackpot;
    Timer& tmrshowjackpot;
    Timer& tmrtick;
    Timer& tmrcoins;
    Timer& Timerwincounter;
};

} // namespace zandor
