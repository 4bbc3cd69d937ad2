// The free-spin chain: small made-up outcome sets whose feature value can be
// worked out by hand, and the real free strips against features played by the
// game itself.
#include "Estimate.h"
#include "FeatureSimulation.h"
#include "FreeSpinChain.h"
#include "features/rules/FreeSpinRules.h"
#include "OutcomeEnumeration.h"
#include "core/SeededRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace zandor::paysheet {
namespace {

OutcomeDistribution outcomes(int lines, std::initializer_list<WinClass> classes)
{
    OutcomeDistribution d;
    d.lines = lines;
    d.freeStrips = true;
    for (const WinClass& c : classes) {
        d.classes.push_back(c);
        d.outcomes += c.count;
    }
    return d;
}

WinClass outcome(std::int32_t win, std::uint64_t count, int scatters = 0, bool multiplierDraw = false)
{
    WinClass c;
    c.win = win;
    c.count = count;
    c.scatters = static_cast<std::int16_t>(scatters);
    c.multiplierDraw = multiplierDraw;
    return c;
}

class Chain : public ::testing::Test {
protected:
};

TEST_F(Chain, WithoutWildsOrRetriggersEachSpinWinsItsMean)
{
    // Wins 0, 0, 0, 2 at one line: never big, so nothing is thrown away.
    const FreeSpinChain chain(outcomes(1, {outcome(0, 3), outcome(2, 1)}), 5);
    for (int spins : {1, 10, 20}) {
        EXPECT_NEAR(chain.expectedWin(spins), 0.5 * spins, 1e-12);
        EXPECT_NEAR(chain.expectedSpins(spins), spins, 1e-12);
    }
}

TEST_F(Chain, RetriggersLengthenTheFeature)
{
    // One outcome in 22 adds 11 spins: each spin leaves 1/2 a spin on average, so
    // n spins become 2n. Payout setting 1 keeps every outcome.
    const FreeSpinChain chain(outcomes(1, {outcome(0, 1, 3), outcome(2, 21)}), 1);
    for (int spins : {10, 15, 20}) {
        EXPECT_NEAR(chain.expectedSpins(spins), 2.0 * spins, 1e-9);
        EXPECT_NEAR(chain.expectedWin(spins), 2.0 * spins * 2 * 21 / 22, 1e-9);
    }
    EXPECT_NEAR(chain.endChance(), 1.0, 1e-12);
}

TEST_F(Chain, TheMultiplierStaysUntilTheNextDraw)
{
    // One spin in four draws a multiplier and wins nothing; the others win 1 times
    // the last multiplier drawn (1 before the first draw). A drawn multiplier is
    // 79/25 on average.
    const FreeSpinChain chain(outcomes(25, {outcome(0, 1, 0, true), outcome(1, 3)}), 1);
    for (int spins : {1, 2, 10, 20}) {
        double expected = 0;
        for (int t = 1; t <= spins; ++t) {
            const double noDrawYet = std::pow(0.75, t - 1);
            expected += 0.75 * (noDrawYet + (1 - noDrawYet) * 79.0 / 25);
        }
        EXPECT_NEAR(chain.expectedWin(spins), expected, 1e-12) << spins << " spins";
    }
}

TEST_F(Chain, AThrownAwaySpinStartsAgainAtMultiplierOne)
{
    // One line, payout setting 2: half the spins draw a multiplier and win nothing,
    // half win 1 times the multiplier, which is big (above 2) from x3 on. From x3,
    // x5, x10 such a win is kept half the time, else the spin is drawn again at x1
    // and wins 1/2 on average: mu/4 + 1/8. From x2 a spin wins 1, from x1 1/2.
    const FreeSpinChain chain(outcomes(1, {outcome(0, 1, 0, true), outcome(1, 1)}), 2);
    EXPECT_NEAR(chain.expectedWin(1), 0.5, 1e-12);
    const double second = 0.5 * 0.5 + 0.5 * (11.0 / 25 * 1 + 9.0 / 25 * (3.0 / 4 + 0.125) +
                                             4.0 / 25 * (5.0 / 4 + 0.125) + 1.0 / 25 * (10.0 / 4 + 0.125));
    EXPECT_NEAR(chain.expectedWin(2), 0.5 + second, 1e-12);
    EXPECT_NEAR(chain.expectedSpins(2), 2.0, 1e-12);
}

// The chain on the real free strips against features the game plays after paid
// spins made to show the scatters.
TEST(ChainOnTheFreeStrips, AgreesWithPlayedFeatures)
{
    const auto result = OutcomeEnumeration::run(2);
    struct Case {
        int lines, machinepay, scatters;
    };
    for (const Case c : {Case{25, 5, 3}, Case{1, 2, 4}}) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, machinepay " << c.machinepay << ", " << c.scatters
                                        << " scatters");
        const FreeSpinChain chain(result.free[SheetSettings::lineIndex(c.lines)], c.machinepay);
        SeededRandom random(2024);
        FeatureSimulation feature(random, c.lines, c.machinepay);
        Estimate win, spins;
        for (int i = 0; i < 20000; ++i) {
            const auto before = feature.spinsPlayed();
            win.add(static_cast<double>(feature.play(c.scatters)));
            spins.add(static_cast<double>(feature.spinsPlayed() - before));
        }
        const int left = FreeSpinRules::spinsAfterTrigger(c.scatters);
        EXPECT_TRUE(win.covers(chain.expectedWin(left)))
            << chain.expectedWin(left) << " outside " << win.low() << " .. " << win.high();
        EXPECT_TRUE(spins.covers(chain.expectedSpins(left)))
            << chain.expectedSpins(left) << " outside " << spins.low() << " .. " << spins.high();
        EXPECT_GT(feature.rejected(), 0);
    }
}

} // namespace
} // namespace zandor::paysheet
