#pragma once
// A whole game for the free-spin feature and the mystery jackpots: forced
// outcomes that start them, and the time they take played out on a virtual clock
// that reports every blocking pause and shown frame.
#include "SpinFixture.h"
#include "SteppingClock.h"

namespace zandor::test {

class FeatureFixture : public BasicSpinFixture<SteppingClock> {
protected:
    FeatureFixture()
    {
        mod.bank = 10000; // the credit a saved record would bring; the game starts at 25 lines
    }

    // Queues a free spin's draws; a multiplier draw (1..25) when its wild draws one.
    void queueFree(const Stops& s, int multiplier = 0, int payout = 1)
    {
        if (multiplier > 0)
            random.freeOutcomeWithMultiplier({s[0], s[1], s[2], s[3], s[4]}, multiplier, 2, payout);
        else
            queue(s, payout);
    }
    // Lets game time pass until no jackpot is owed any more (at most 60 s).
    void untilJackpotPaid()
    {
        for (int ms = 0; ms < 60000 && game->jackpots.running(); ms += 100)
            run(100);
    }
};

} // namespace zandor::test
