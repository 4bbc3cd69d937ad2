// The enumeration of every stop combination: its counts, pinned to the figures
// the game's own recording and settlement gave outcome by outcome, and invariants
// that follow from the strips alone.
#include "OutcomeEnumeration.h"
#include "SheetSettings.h"
#include "engine/rules/ReelStrips.h"
#include "engine/rules/Symbol.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace zandor::paysheet {
namespace {

class Enumeration : public ::testing::Test {
protected:
    static void SetUpTestSuite() { result = new OutcomeEnumeration::Result(OutcomeEnumeration::run(2)); }
    static void TearDownTestSuite()
    {
        delete result;
        result = nullptr;
    }
    static const OutcomeDistribution& of(bool free, int lines)
    {
        const int k = SheetSettings::lineIndex(lines);
        return free ? result->free[k] : result->paid[k];
    }
    static inline OutcomeEnumeration::Result* result = nullptr;
};

std::uint64_t hits(const OutcomeDistribution& d)
{
    return d.count([](const WinClass& c) { return c.win > 0; });
}

std::uint64_t totalWin(const OutcomeDistribution& d)
{
    std::uint64_t w = 0;
    for (const auto& c : d.classes)
        w += c.count * static_cast<std::uint64_t>(c.win);
    return w;
}

// Per line setting: stop combinations that are big, that win, and the sum of their
// wins at one coin per line, as recording and settling each one in the game gives.
struct Expected {
    int lines;
    bool free;
    std::uint64_t big, hits, totalWin;
};
constexpr Expected kExpected[] = {
    {1, false, 343508, 1351494, 5699104},      {5, false, 458685, 1664336, 27766724},
    {10, false, 520997, 1900566, 53828798},    {15, false, 607709, 2059654, 82952414},
    {25, false, 607489, 2286724, 133893714},   {1, true, 363400, 1365070, 5921932},
    {5, true, 481917, 1727556, 28804136},      {10, true, 541284, 2021980, 55878842},
    {15, true, 625822, 2229130, 86081966},     {25, true, 623558, 2505376, 139012206},
};

TEST_F(Enumeration, CountsMatchTheGameOutcomeByOutcome)
{
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(testing::Message() << e.lines << " lines, " << (e.free ? "free" : "normal") << " strips");
        const OutcomeDistribution& d = of(e.free, e.lines);
        EXPECT_EQ(d.outcomes, static_cast<std::uint64_t>(SheetSettings::kStopCombinations));
        EXPECT_EQ(d.bigOutcomes(), e.big);
        EXPECT_EQ(hits(d), e.hits);
        EXPECT_EQ(totalWin(d), e.totalWin);
    }
    // The share of big outcomes that the payout control works on: about 12 % at
    // 25 lines and about 7 % at one line.
    const double n = static_cast<double>(SheetSettings::kStopCombinations);
    EXPECT_NEAR(static_cast<double>(of(false, 25).bigOutcomes()) / n, 0.12, 0.005);
    EXPECT_NEAR(static_cast<double>(of(false, 1).bigOutcomes()) / n, 0.07, 0.005);
}

// Two counts follow from the strips alone. Each reel shows at most one scatter or
// wild, so the scatter count is a sum of independent per-reel indicators and its
// distribution is their convolution. Jackpots need bells on reels 1, 2 and 3 with
// the reel-3 coin on 1, and never count during free spins.
TEST_F(Enumeration, ScatterAndJackpotCountsFollowFromTheStrips)
{
    for (int free = 0; free < 2; ++free) {
        std::vector<std::uint64_t> expected{1};
        for (int r = 1; r <= 5; ++r) {
            std::uint64_t showing = 0;
            for (int s = 1; s <= ReelStrips::kStops; ++s) {
                int specials = 0;
                for (int row = 1; row <= 3; ++row) {
                    const Symbol sym = ReelStrips::atStop(r, s, row, free == 1).symbol;
                    specials += (sym == Scatter || sym == Wild) ? 1 : 0;
                }
                ASSERT_LE(specials, 1);
                showing += static_cast<std::uint64_t>(specials);
            }
            std::vector<std::uint64_t> next(expected.size() + 1, 0);
            for (std::size_t k = 0; k < expected.size(); ++k) {
                next[k] += expected[k] * (ReelStrips::kStops - showing);
                next[k + 1] += expected[k] * showing;
            }
            expected = next;
        }
        for (int lines : SheetSettings::kLines) {
            std::array<std::uint64_t, 6> counted{};
            for (const auto& c : of(free == 1, lines).classes)
                counted[c.scatters] += c.count;
            for (int k = 0; k <= 5; ++k)
                EXPECT_EQ(counted[k], expected[k]) << k << " scatters, " << lines << " lines, free " << free;
        }
        EXPECT_EQ(expected[5], 3u * 5 * 4 * 6 * 3);
    }

    std::array<std::uint64_t, 4> bellStops{};
    for (int r = 1; r <= 3; ++r)
        for (int s = 1; s <= ReelStrips::kStops; ++s)
            for (int row = 1; row <= 3; ++row)
                if (ReelStrips::atStop(r, s, row, false).symbol == Bell)
                    ++bellStops[r];
    const std::uint64_t expected = bellStops[1] * bellStops[2] * bellStops[3] * 22 * 22;
    for (int lines : SheetSettings::kLines) {
        std::uint64_t paid = 0, free = 0;
        for (const auto& c : of(false, lines).classes)
            paid += c.count * static_cast<std::uint64_t>(c.jackpotCoins);
        for (const auto& c : of(true, lines).classes)
            free += c.count * static_cast<std::uint64_t>(c.jackpotCoins);
        EXPECT_EQ(paid, expected) << lines << " lines";
        EXPECT_EQ(free, 0u) << lines << " lines";
    }
    EXPECT_EQ(expected, 52272u);
}

} // namespace
} // namespace zandor::paysheet
