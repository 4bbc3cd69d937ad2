// What a screen reader is told of the game on its own: each win, feature,
// jackpot and gamble result once, never the steps of the win counter.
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
        g().tree.onChange = [this](const Control&) { note(); };
    }
    void note()
    {
        if (std::string s = said.check(); !s.empty())
            heard.push_back(s);
    }
    // Lets time pass, looking every 50 ms.
    void play(int ms)
    {
        for (int t = 0; t < ms; t += 50) {
            run(50);
            note();
        }
    }

    Announcements said;
    std::vector<std::string> heard;
};

TEST_F(AnnouncementsTest, AWinIsToldOnceWhenItsSpinSettlesNotAsTheCounterRolls)
{
    listen();
    spinAt({3, 1, 8, 4, 16}, 25);
    play(5000);
    EXPECT_EQ(heard, (std::vector<std::string>{"Win 64."}));
    // A losing spin says nothing; the next win is told again.
    spinAt(kNothing, 25);
    play(2000);
    spinAt({3, 1, 8, 4, 16}, 25);
    play(5000);
    EXPECT_EQ(heard, (std::vector<std::string>{"Win 64.", "Win 64."}));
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
    // One free spin won; the others, winning nothing, say nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"Win 125.", "Free spins: 11.", "Win 15.",
                                               "Free spins over, feature win 140."}));
}

TEST_F(AnnouncementsTest, AJackpotIsToldAsTheFrameComesAndAsItsTierIsWon)
{
    listen();
    queue(kBells, 1, 1);
    random.push({10, 5});
    bet(1);
    untilJackpotPaid();
    play(1000);
    EXPECT_EQ(heard, (std::vector<std::string>{"Mystery jackpot.", "Minor jackpot won."}));
}

TEST_F(AnnouncementsTest, EachGambleResultIsToldOnceAndSoIsMissingCredit)
{
    listen();
    spinAt({3, 1, 8, 4, 16}, 25);
    play(5000);
    heard.clear();
    g().c.doublebutton.mouseDown();
    g().c.doublebutton.mouseUp();
    random.push(1);
    g().c.gamble.betred.click();
    play(500);
    random.push(3);
    g().c.gamble.betred.click();
    play(500);
    random.push(2);
    g().c.gamble.betred.click();
    play(4000);
    EXPECT_EQ(heard, (std::vector<std::string>{"Gamble won. At Risk  128.", "Gamble won. At Risk  256.",
                                               "Gamble lost."}));
    heard.clear();
    mod.bank = 3;
    bet(1);
    play(200);
    EXPECT_EQ(heard, (std::vector<std::string>{"Not enough credit for this bet."}));
}

} // namespace
