#pragma once
// A whole game for the free-spin feature and the mystery jackpots: forced
// outcomes that start them, and the time they take played out on a virtual clock
// that reports every blocking pause and shown frame.
#include "SpinFixture.h"
#include "SteppingClock.h"

namespace zandor::test {

// Outcomes at 25 lines (stops of reels 1 to 5).
namespace outcomes {
// Paid spins (normal strips).
constexpr Stops kThreeScatters{1, 1, 1, 1, 7};  // a wild on reel 2 and two scatters: pays 5 x bet
constexpr Stops kFourScatters{1, 1, 1, 5, 7};   // pays 10 x bet
constexpr Stops kFiveScatters{10, 1, 1, 5, 7};  // pays 20 x bet and 48 on lines
constexpr Stops kBells{6, 14, 4, 1, 1};         // bells on reels 1, 2, 3 (reel 3's counts with coin 1); no win
constexpr Stops kNothing{14, 21, 13, 17, 12};   // no win, no scatter, wild or bell
// Free spins (free strips on reels 1-3).
constexpr Stops kFreeNothing{1, 3, 2, 1, 1};    // no win, no wild
constexpr Stops kFreeWin15{1, 3, 20, 1, 1};     // 15 on lines, no wild
constexpr Stops kFreeWild5{1, 1, 12, 1, 1};     // a wild on reel 2 (draws a multiplier), 5 on lines
constexpr Stops kFreeRetrigger{1, 1, 1, 1, 7};  // three scatters and wilds, a wild on reel 2: 125
} // namespace outcomes

class FeatureFixture : public BasicSpinFixture<SteppingClock> {
protected:
    FeatureFixture()
    {
        mod.bank = 10000;
        st().LinesPlayed = 25;
    }

    // Queues a free spin's draws; a multiplier draw (1..25) when its wild draws one.
    void queueFree(const Stops& s, int multiplier = 0, int payout = 1)
    {
        if (multiplier > 0)
            random.freeOutcomeWithMultiplier({s[0], s[1], s[2], s[3], s[4]}, multiplier, 2, payout);
        else
            queue(s, payout);
    }
    // Lets game time pass until the next free spin has been settled (at most 10 s);
    // false when none was.
    bool nextFreeSpin()
    {
        const auto played = st().FreeSpinsPlayed;
        for (int ms = 0; ms < 10000 && st().FreeSpinsPlayed == played; ms += 100)
            run(100);
        return st().FreeSpinsPlayed != played;
    }
    // Lets game time pass until no jackpot is owed any more (at most 60 s).
    void untilJackpotPaid()
    {
        for (int ms = 0; ms < 60000 && game->jackpots.running(); ms += 100)
            run(100);
    }
};

} // namespace zandor::test
