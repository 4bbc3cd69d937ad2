// What a screen reader is told of the game on its own: each spin's result with
// the credit after it, each feature, jackpot and gamble step once, never the
// steps of the win counter, and figures only once they stand.
#include "FeatureFixture.h"
#include "window/Announcements.h"

#include <string>
#include <vector>

using namespace zandor;
using namespace zandor::test;
using namespace zandor::test::outcomes;

namespace {

class AnnouncementsTest : public FeatureFixture {
protected:
    AnnouncementsTest() : said(g()) { mod.winroll = 1; }
    // Looks after every change on the window, as the app does, and keeps what is said.
    void listen()
    {
        g().tree.onChange = [this](const Control&) { note(false); };
    }
    void note(bool idle = false)
    {
        if (std::string s = Announcements::english(said.check(idle)); !s.empty())
            heard.push_back(s);
    }
    // Lets time pass, looking every 50 ms.
    void play(int ms)
    {
        for (int t = 0; t < ms; t += 50) {
            run(50);
            note(true);
        }
    }

    // All that was said, as one text.
    std::string all() const
    {
        std::string out;
        for (const std::string& h : heard)
            out += (out.empty() ? "" : " ") + h;
        return out;
    }

    Announcements said;
    std::vector<std::string> heard;
};

TEST_F(AnnouncementsTest, AWinIsToldOnceWhenItsSpinSettlesNotAsTheCounterRolls)
{
    listen();
    ASSERT_EQ(mod.bank, 10000);
    spinAt({3, 1, 8, 4, 16}, 25);
    // Nothing while the counter rolls the win into the credit.
    EXPECT_TRUE(g().t.Timerwincounter.enabled());
    EXPECT_TRUE(heard.empty());
    play(5000);
    EXPECT_FALSE(g().t.Timerwincounter.enabled());
    EXPECT_FALSE(said.waiting());
    EXPECT_EQ(heard, (std::vector<std::string>{"Win 64. Credit 10039."}));
    // A losing spin is told too; the next win is told again.
    spinAt(kNothing, 25);
    play(2000);
    spinAt({3, 1, 8, 4, 16}, 25);
    play(5000);
    EXPECT_EQ(heard, (std::vector<std::string>{"Win 64. Credit 10039.", "No win. Credit 10014.",
                                               "Win 64. Credit 10053."}));
}

TEST_F(AnnouncementsTest, FreeSpinsAreToldAtTheirStartAndEndWithEachWinOfTheirs)
{
    listen();
    spinAt(kThreeScatters, 25);
    ASSERT_EQ(st().FreeSpinMode, -1);
    queueFree(kFreeWin15);
    for (int i = 1; i < 11; ++i)
        queueFree(kFreeNothing);
    for (int i = 0; i < 11 && st().FreeSpinMode == -1; ++i)
        ASSERT_TRUE(nextFreeSpin());
    play(3000);
    ASSERT_EQ(st().FreeSpinMode, 0);
    // One free spin won; the others, winning nothing, say nothing. The wins
    // wait in the feature's total: the credit is the one after the bet.
    EXPECT_EQ(all(), "Win 125. Free spins: 11. Win 15. Free spins over, feature win 140. Credit 9975.");
    EXPECT_TRUE(g().c.takewin.shown());
    // TAKE WIN: the total in the credit, told once it has rolled in.
    heard.clear();
    g().c.takewin.mouseDown();
    g().c.takewin.mouseUp();
    g().c.takewin.click();
    play(8000);
    EXPECT_EQ(all(), "Credit " + std::to_string(mod.bank) + ".");
    EXPECT_EQ(mod.bank, 9975 + 140);
}

TEST_F(AnnouncementsTest, AJackpotIsToldAsTheFrameComesAndAsItsTierIsWon)
{
    listen();
    queue(kBells, 1, 1);
    random.push({10, 5});
    bet(1);
    untilJackpotPaid();
    play(1000);
    EXPECT_EQ(all(), "No win. Mystery jackpot. Minor jackpot won: 2000. Credit 11975.");
}

TEST_F(AnnouncementsTest, EachGambleResultIsToldOnceAndSoIsMissingCredit)
{
    listen();
    spinAt({3, 1, 8, 4, 16}, 25);
    play(5000);
    heard.clear();
    g().c.doublebutton.mouseDown();
    g().c.doublebutton.mouseUp();
    play(200);
    EXPECT_EQ(heard, (std::vector<std::string>{"Gamble. Stake 64."}));
    heard.clear();
    random.push(1);
    g().c.gamble.betred.click();
    play(500);
    random.push(3);
    g().c.gamble.betred.click();
    play(500);
    random.push(2);
    g().c.gamble.betred.click();
    play(4000);
    EXPECT_EQ(heard, (std::vector<std::string>{"Hearts. Won. Stake 128.", "Diamonds. Won. Stake 256.",
                                               "Clubs. Lost.", "Credit 9975."}));
    heard.clear();
    mod.bank = 3;
    bet(1);
    play(200);
    EXPECT_EQ(heard, (std::vector<std::string>{"Not enough credit for this bet."}));
}

TEST_F(AnnouncementsTest, ACollectedGambleAndCoinsAreToldWithTheCreditOnceItStands)
{
    listen();
    spinAt({3, 1, 8, 4, 16}, 25);
    play(5000);
    FocusChain::press(g().c.doublebutton);
    play(200);
    random.push(1);
    g().c.gamble.betred.click();
    play(500);
    heard.clear();
    // TAKE WIN on the gamble screen: the stake back in the credit.
    FocusChain::press(g().c.gamble.cancelbet);
    play(3000);
    EXPECT_FALSE(g().c.gamble.pandouble.visible());
    EXPECT_EQ(mod.bank, 10000 - 25 + 64 - 64 + 128);
    EXPECT_EQ(heard, (std::vector<std::string>{"Collected 128. Credit 10103."}));

    // Coins: nothing while they run in, then the credit once.
    heard.clear();
    FocusChain::press(g().c.coinsin);
    play(300);
    EXPECT_TRUE(g().t.tmrcoins.enabled());
    EXPECT_TRUE(heard.empty());
    play(5000);
    EXPECT_FALSE(g().t.tmrcoins.enabled());
    EXPECT_EQ(heard, (std::vector<std::string>{"Credit " + std::to_string(mod.bank) + "."}));
    EXPECT_GT(mod.bank, 10103);
}

TEST_F(AnnouncementsTest, TheMenuSlidingOpenIsToldOnceAsTheFocusReachesIt)
{
    listen();
    FocusChain::press(g().c.btnopenmenu); // the keyboard's press of a picture that opens by hovering
    ASSERT_TRUE(g().c.menupic.visible());
    FocusChain::press(g().c.btnopenmenu);
    play(200);
    EXPECT_EQ(heard, (std::vector<std::string>{"Menu open."}));
}

} // namespace
