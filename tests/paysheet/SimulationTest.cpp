// Paid spins played through the whole game model, free-spin features and mystery
// jackpots included, agree with the exact pay sheet.
#include "FeatureSimulation.h"
#include "GameSimulation.h"
#include "PaySheet.h"
#include "core/SeededRandom.h"

#include <gtest/gtest.h>

namespace zandor::paysheet {
namespace {

#define EXPECT_COVERS(estimate, exact)                                                                               \
    EXPECT_TRUE((estimate).covers(exact)) << #estimate << ": " << (exact) << " outside " << (estimate).low() << " .. " \
                                          << (estimate).high()

class Simulation : public ::testing::Test {
protected:
    static const PaySheet& sheet()
    {
        static const PaySheet s = PaySheet::exact(2);
        return s;
    }
};

TEST_F(Simulation, TheGameModelAgreesWithTheExactSheet)
{
    struct Case {
        int lines, machinepay, bet;
        std::int64_t spins;
    };
    for (const Case c : {Case{25, 5, 1, 200000}, Case{1, 2, 3, 100000}}) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, machinepay " << c.machinepay << ", bet " << c.bet);
        GameSimulation::Options o;
        o.lines = c.lines;
        o.machinepay = c.machinepay;
        o.bet = c.bet;
        o.spins = c.spins;
        o.seed = 99;
        const GameSimulation::Result sim = GameSimulation::run(o);
        const SettingSheet& exact = sheet().at(c.lines, c.machinepay);
        ASSERT_EQ(sim.hit.count(), c.spins);
        EXPECT_COVERS(sim.hit, exact.hitFrequency);
        EXPECT_COVERS(sim.baseReturn, exact.baseReturn);
        // Drawn outcomes are thrown away with chance P(big) (1 - 1/machinepay).
        EXPECT_COVERS(sim.rejected, exact.bigShare / sim.bigShareScale());

        // Free spins, played by the game and collected.
        ASSERT_GT(sim.features, 0);
        EXPECT_COVERS(sim.featureReturn, exact.featureReturn);
        EXPECT_COVERS(sim.featureWin[3], exact.featureWin[3]);

        // Jackpots, decided by the ball and paid from pools at their seeds.
        EXPECT_COVERS(sim.jackpot, exact.jackpotChance);
        ASSERT_GT(sim.jackpot.mean(), 0);
        for (int t = 0; t < 3; ++t)
            EXPECT_COVERS(sim.jackpotTier[t], exact.jackpotTier[t]);
        EXPECT_COVERS(sim.totalReturn, exact.totalReturn(c.bet));
    }
}

// Features after 4 and 5 scatters are rare in play: paid spins are made to show
// them, and the game plays the features.
TEST_F(Simulation, FeaturesAfterThreeFourAndFiveScattersWinWhatTheSheetSays)
{
    const SettingSheet& exact = sheet().at(25, 3);
    SeededRandom random(7);
    FeatureSimulation feature(random, 25, 3);
    for (int k = 3; k <= 5; ++k) {
        Estimate win;
        for (int i = 0; i < 4000; ++i)
            win.add(static_cast<double>(feature.play(k)));
        SCOPED_TRACE(testing::Message() << k << " scatters");
        EXPECT_COVERS(win, exact.featureWin[k]);
    }
}

} // namespace
} // namespace zandor::paysheet
