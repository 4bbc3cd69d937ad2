#pragma once
// The three mystery jackpot pools (grand, major, minor) shared with the family's
// other games through the store: their labels above the reels, their growth on
// every paid spin, a won pool's award and its reset to the seed.
#include "features/rules/JackpotRules.h"

#include <cstdint>

namespace zandor {

class MainWindow;

class JackpotPools {
public:
    using Tier = JackpotRules::Tier;
    explicit JackpotPools(MainWindow& window) : w(window) {}

    std::int32_t& pool(Tier tier);
    // Every paid spin settled outside the feature: a pool below its seed becomes
    // the seed, the others grow by their amount.
    void grow();
    // The tier is won: JackpotAward takes the pool (at least its seed) and the
    // tier's won count goes up by one. Returns the award.
    std::int32_t win(Tier tier);
    // The won pool starts again from its seed, and its label shows it.
    void reset(Tier tier);
    // lblgrand, lblmajor and lblminor show the pools in dollars.
    void showLabels();

private:
    void showLabel(Tier tier);
    MainWindow& w;
};

} // namespace zandor
