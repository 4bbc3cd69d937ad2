#pragma once
// The rules of the mystery jackpots, read by the game and the pay sheet: three
// counting bells on a paid spin start one, and a ball stopping on one of 16
// stations picks the pool (12 minor, 3 major, 1 grand). The pools start from
// their seeds and grow by a fixed amount per paid spin, whatever the bet.
#include <array>

namespace zandor {

struct JackpotRules {
    enum Tier { Minor, Major, Grand };
    static constexpr int kStations = 16;
    static constexpr std::array<int, 3> kStationsPerTier{12, 3, 1};
    static constexpr std::array<long long, 3> kSeed{2000, 200000, 2000000};
    static constexpr std::array<long long, 3> kGrowth{20, 30, 50};
    // Bells that start a jackpot: more than two.
    static constexpr int kBellsNeeded = 3;

    // Tier of station s (1..16).
    static constexpr Tier tierOfStation(int s) { return s == 4 ? Grand : (s == 7 || s == 10 || s == 13) ? Major : Minor; }
    // Expected award of a jackpot with every pool at its seed, in coins.
    static constexpr double seedAward()
    {
        double sum = 0;
        for (int t = 0; t < 3; ++t)
            sum += static_cast<double>(kStationsPerTier[t]) * static_cast<double>(kSeed[t]);
        return sum / kStations;
    }
    static constexpr long long growthPerSpin() { return kGrowth[0] + kGrowth[1] + kGrowth[2]; }
};

} // namespace zandor
