#pragma once
// Draws for the tools that play chosen games: the draws given first, then a
// seeded generator.
#include "SeededRandom.h"

#include <deque>
#include <initializer_list>

namespace zandor {

class ChosenRandom : public RandomSource {
public:
    int draw(int n) override
    {
        if (chosen.empty())
            return rest_.draw(n);
        const int v = chosen.front();
        chosen.pop_front();
        return v;
    }
    // A paid spin's draws: reels 1 and 2, the reel-3 coin, reels 3 to 5, the
    // payout control (kept).
    void outcome(std::initializer_list<int> stops, int coin = 2)
    {
        auto s = stops.begin();
        chosen.insert(chosen.end(), {s[0], s[1], coin, s[2], s[3], s[4], 1});
    }
    std::deque<int> chosen;

private:
    SeededRandom rest_{11};
};

} // namespace zandor
