#pragma once
// Random draws for the measurements: the given values first (the stops of an
// outcome chosen to show a particular win), then a seeded generator.
#include "core/SeededRandom.h"

#include <array>
#include <deque>

namespace zandor::bench {

class ScriptedDraws : public RandomSource {
public:
    // Queues the draws of one spin: reels 1 and 2, the reel-3 coin, reels 3 to 5,
    // and a payout control draw that keeps the outcome.
    void outcome(const std::array<int, 5>& s) { values_.insert(values_.end(), {s[0], s[1], 2, s[2], s[3], s[4], 1}); }
    int draw(int n) override
    {
        if (values_.empty())
            return rest_.draw(n);
        const int v = values_.front();
        values_.pop_front();
        return v;
    }

private:
    std::deque<int> values_;
    SeededRandom rest_{7};
};

// Stops of the win the measurements present, at 25 lines: lines 3, 15, 22 and 25
// won, and two scatters (cells 10 and 15) turn.
constexpr std::array<int, 5> kPresentedWin{1, 13, 20, 5, 7};
// Stops of a spin that wins nothing.
constexpr std::array<int, 5> kNoWin{14, 21, 13, 17, 12};

} // namespace zandor::bench
