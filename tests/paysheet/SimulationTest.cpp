// Paid spins played through the whole game model agree with the exact pay sheet.
#include "GameSimulation.h"
#include "PaySheet.h"

#include <gtest/gtest.h>

namespace zandor::paysheet {
namespace {

TEST(Simulation, TheGameModelAgreesWithTheExactSheet)
{
    const PaySheet sheet = PaySheet::exact(2);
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
        const SettingSheet& exact = sheet.at(c.lines, c.machinepay);
        ASSERT_EQ(sim.hit.count(), c.spins);
        EXPECT_TRUE(sim.hit.covers(exact.hitFrequency))
            << exact.hitFrequency << " outside " << sim.hit.low() << " .. " << sim.hit.high();
        EXPECT_TRUE(sim.baseReturn.covers(exact.baseReturn))
            << exact.baseReturn << " outside " << sim.baseReturn.low() << " .. " << sim.baseReturn.high();
        // Drawn outcomes are thrown away with chance P(big) (1 - 1/machinepay).
        const double rejected = exact.bigShare / sim.bigShareScale();
        EXPECT_TRUE(sim.rejected.covers(rejected))
            << rejected << " outside " << sim.rejected.low() << " .. " << sim.rejected.high();
        EXPECT_TRUE(sim.jackpot.covers(exact.jackpotChance))
            << exact.jackpotChance << " outside " << sim.jackpot.low() << " .. " << sim.jackpot.high();
    }
}

} // namespace
} // namespace zandor::paysheet
