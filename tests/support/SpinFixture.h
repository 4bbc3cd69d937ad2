#pragma once
// A whole game on forced stops, with a way to look at the game from inside a
// spin: a probe that runs wherever the spin lets pending events run.
#include "GameFixture.h"

#include <functional>

namespace zandor::test {

template <class ClockT = VirtualClock>
class BasicSpinFixture : public BasicGameFixture<ClockT> {
protected:
    using Base = BasicGameFixture<ClockT>;

    // Runs probe at every point where the game lets pending events run. The probe
    // is a 1 ms timer that moves the virtual clock on by 1 ms whenever it starts or
    // runs, so it is due again at the next such point.
    void probeEveryDoEvents(std::function<void()> probe)
    {
        Timer& t = this->scheduler.addTimer("probe", 1);
        t.onTick = [this, probe = std::move(probe)] {
            probe();
            this->clock.set(this->clock.now() + 1);
        };
        t.start();
        this->clock.set(this->clock.now() + 1);
    }
    // Runs look once, at the first such point after the next outcome's stops are
    // drawn (the settlement's start, before the bet is taken).
    void lookOnceDrawn(std::function<void()> look)
    {
        probeEveryDoEvents([this, drawn = this->random.draws(), look = std::move(look), done = false]() mutable {
            if (!done && this->random.draws() > drawn) {
                done = true;
                look();
            }
        });
    }
    // Queues the draws of one outcome on the given stops of reels 1 to 5.
    void queue(const Stops& s, int payout = 1, int bellCoin = 2)
    {
        this->random.outcome({s[0], s[1], s[2], s[3], s[4]}, bellCoin, payout);
    }
    // Plays one paid spin of `lines` lines at bet picture k on the given stops; the
    // payout draw keeps it.
    void spinAt(const Stops& stops, int lines, int k = 1, int bellCoin = 2)
    {
        if (this->st().LinesPlayed != lines)
            this->playLines(lines);
        queue(stops, 1, bellCoin);
        this->bet(k);
    }
    // A key typed with the window previewing keys; returns the key code that
    // reaches the focused control.
    int type(int key)
    {
        this->g().keyPress(key);
        return key;
    }
};

using SpinFixture = BasicSpinFixture<>;

} // namespace zandor::test
