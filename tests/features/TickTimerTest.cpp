#include "GameFixture.h"

using namespace zandor;
using namespace zandor::test;

namespace {

class TickTimerTest : public GameFixture {
protected:
    void space()
    {
        int key = 32;
        g().keyPress(key);
    }
};

TEST_F(TickTimerTest, KeyboardPlayComesBackWithTheFirstTickAfterASpin)
{
    mod.bank = 100;
    random.outcome({1, 3, 3, 3, 1});
    space();
    EXPECT_EQ(random.left(), 0u);
    EXPECT_FALSE(g().keyPreview); // keys typed right after a keyboard spin are not previewed
    space();                      // ignored: no draw asked for
    run(100);
    EXPECT_TRUE(g().keyPreview);
    random.outcome({2, 3, 3, 3, 1});
    space();
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(mod.games, 2);
}

TEST_F(TickTimerTest, CountsIdleTicksAndShowsThePools)
{
    mod.bank = 100;
    mod.grand = 2000050;
    mod.major = 200000;
    mod.minor = 2125;
    spin({1, 3, 3, 3, 1});
    EXPECT_EQ(st().IdleTicks, 0);
    run(1500);
    EXPECT_EQ(st().IdleTicks, 15);
    EXPECT_EQ(st().TickCycle, 15);
    run(4000);
    EXPECT_EQ(st().TickCycle, 5); // cycles 1..50
    // The paid spin grew each pool by its amount.
    EXPECT_EQ(g().c.lblgrand.text(), "$ 20001");
    EXPECT_EQ(g().c.lblmajor.text(), "$ 2000.3");
    EXPECT_EQ(g().c.lblminor.text(), "$ 21.45");
}

} // namespace
