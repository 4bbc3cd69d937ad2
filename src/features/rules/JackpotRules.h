#pragma once
// The rules of the mystery jackpots, read by the game and the pay sheet: three
// counting bells on a paid spin start one, and a ball stopping on one of 16
// stations picks the pool (12 minor, 3 major, 1 grand). The pools start from
// their seeds and grow by a fixed amount per paid spin, whatever the bet.
#include <array>
#include <cstdint>

namespace zandor {

struct JackpotRules {
    enum Tier { Minor, Major, Grand };
    static constexpr int kStations = 16;
    static constexpr std::array<long long, 3> kSeed{2000, 200000, 2000000};
    static constexpr std::array<long long, 3> kGrowth{20, 30, 50};
    // Bells that start a jackpot: more than two.
    static constexpr int kBellsNeeded = 3;

    // The ball's path: station s (1..16) clockwise from the top left corner of the
    // jackpot frame, the ball's place there in twips, and the tier it wins. The one
    // table of the stations: the rules, the help page and the jackpot board's
    // artwork (tools/art reads it from here) all follow it.
    struct Station {
        int left, top;
        Tier tier;
    };
    static constexpr std::array<Station, kStations + 1> kStationTable{{
        {0, 0, Minor},
        {-50, -120, Minor}, {1700, -120, Minor}, {3300, -120, Minor}, {5050, -120, Grand},
        {6700, -120, Minor}, {8350, -120, Minor}, {8350, 1300, Major}, {8350, 2650, Minor},
        {8350, 4050, Minor}, {6700, 4050, Major}, {5050, 4050, Minor}, {3300, 4050, Minor},
        {1700, 4050, Major}, {-50, 4050, Minor}, {-50, 2650, Minor}, {-50, 1300, Minor},
    }};

    // Tier of station s (1..16).
    static constexpr Tier tierOfStation(int s) { return kStationTable[s].tier; }
    // Stations of each tier (minor, major, grand).
    static constexpr std::array<int, 3> kStationsPerTier = [] {
        std::array<int, 3> count{};
        for (int s = 1; s <= kStations; ++s)
            ++count[kStationTable[s].tier];
        return count;
    }();
    // A pool after a paid spin: raised to its seed when below it, else grown.
    static constexpr std::int32_t grown(Tier t, std::int32_t pool)
    {
        return pool < kSeed[t] ? static_cast<std::int32_t>(kSeed[t]) : static_cast<std::int32_t>(pool + kGrowth[t]);
    }
    // What a won pool pays: never less than its seed (a pool read as 0 from a
    // fresh store has not been raised yet when no paid spin was settled).
    static constexpr std::int32_t award(Tier t, std::int32_t pool)
    {
        return pool < kSeed[t] ? static_cast<std::int32_t>(kSeed[t]) : pool;
    }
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

static_assert(JackpotRules::kStationsPerTier == std::array<int, 3>{12, 3, 1});

} // namespace zandor
