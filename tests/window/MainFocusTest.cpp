// The keyboard over the main window: which controls take the focus in each
// state of the game and in what order, the space bar spinning as before
// wherever the focus is, the focus through a spin and a dialog, the names a
// screen reader gives the controls and the figures it reads.
#include "FeatureFixture.h"
#include "window/ControlNames.h"
#include "window/ReadOuts.h"

#include <functional>
#include <string>
#include <vector>

using namespace zandor;
using namespace zandor::test;
using namespace zandor::test::outcomes;

namespace {

std::string id(const Control& c) { return c.name() + (c.index() ? std::to_string(c.index()) : ""); }

class MainFocusTest : public FeatureFixture {
protected:
    FocusChain& focus() { return g().focus; }
    std::vector<std::string> stops()
    {
        std::vector<std::string> names;
        for (const Control* c : focus().stops())
            names.push_back(id(*c));
        return names;
    }
    // Tabs until the named control holds the focus.
    void tabTo(const std::string& name)
    {
        for (int i = 0; i < 60; ++i) {
            if (focus().current() && id(*focus().current()) == name)
                return;
            focus().next();
        }
        FAIL() << name << " never took the focus";
    }
    std::string current() { return focus().current() ? id(*focus().current()) : "-"; }
};

const std::vector<std::string> kPanel{"payline1", "payline2", "payline3", "payline4",   "payline5", "autoplayon",
                                      "autoplayoff", "btnoptions", "pplay1", "pplay2",   "pplay3",   "pplay4",
                                      "pplay5",   "pplay6",   "coinsin",  "notes"};

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(MainFocusTest, IdleTheCornersThenThePanelInReadingOrder)
{
    EXPECT_EQ(stops(), join({"Image2", "btnopenmenu"}, kPanel));
    // A win offers the gamble, between the options and the bets.
    spinAt({3, 1, 8, 4, 16}, 25);
    run(5000);
    std::vector<std::string> won = join({"Image2", "btnopenmenu"}, kPanel);
    won.insert(won.begin() + 10, "doublebutton");
    EXPECT_EQ(stops(), won);
}

TEST_F(MainFocusTest, TheMenuOpensAsTheFocusComesOnItsPictureAndClosesAsItLeaves)
{
    tabTo("btnopenmenu");
    EXPECT_TRUE(g().c.menupic.visible());
    EXPECT_EQ(stops(), join({"Image2", "btnopenmenu", "about", "mnuviewpaytable", "viewpaylines", "xit"}, kPanel));
    focus().next();
    EXPECT_EQ(current(), "about");
    for (int i = 0; i < 4; ++i)
        focus().next();
    EXPECT_EQ(current(), "payline1");
    EXPECT_FALSE(g().c.menupic.visible());
    focus().previous(); // back onto the menu picture: open again
    EXPECT_EQ(current(), "btnopenmenu");
    EXPECT_TRUE(g().c.menupic.visible());
    focus().previous();
    EXPECT_EQ(current(), "Image2");
    EXPECT_FALSE(g().c.menupic.visible());
}

TEST_F(MainFocusTest, DuringASpinOnlyTheCornersAndAutoplayOffTakeItAndTheFocusStaysOnItsBet)
{
    std::vector<std::string> during;
    tabTo("pplay3");
    queue(kNothing);
    lookOnceDrawn([&] { during = stops(); });
    ASSERT_TRUE(focus().activate());
    EXPECT_EQ(mod.bank, 10000 - 75);
    EXPECT_EQ(st().CoinsPerLine, 3);
    EXPECT_EQ(during, (std::vector<std::string>{"Image2", "btnopenmenu", "autoplayoff"}));
    // The focus stayed on the bet it pressed and goes on from it.
    EXPECT_EQ(current(), "pplay3");
    EXPECT_TRUE(focus().ringShown());
    focus().next();
    EXPECT_EQ(current(), "pplay4");
}

TEST_F(MainFocusTest, TheSpaceBarSpinsTheCurrentBetWhereverTheFocusIs)
{
    tabTo("pplay6");
    queue(kNothing);
    int key = 32;
    g().keyPress(key);
    EXPECT_EQ(mod.bank, 10000 - 25);
    EXPECT_EQ(st().CoinsPerLine, 1);
    EXPECT_EQ(current(), "pplay6");
}

TEST_F(MainFocusTest, FreeSpinsAndTheJackpotLeaveOnlyTheCorners)
{
    spinAt(kThreeScatters, 25);
    ASSERT_EQ(st().FreeSpinMode, -1);
    EXPECT_EQ(stops(), (std::vector<std::string>{"Image2", "btnopenmenu"}));
    tabTo("btnopenmenu");
    EXPECT_FALSE(g().c.menupic.visible()); // no menu during free spins
}

TEST_F(MainFocusTest, TheJackpotRunLeavesOnlyTheCorners)
{
    queue(kBells, 1, 1);
    random.push({10, 5});
    bet(1);
    ASSERT_TRUE(game->jackpots.running());
    run(6000);
    ASSERT_TRUE(g().c.jackpotframe.visible());
    EXPECT_EQ(stops(), (std::vector<std::string>{"Image2", "btnopenmenu"}));
}

TEST_F(MainFocusTest, TheGambleScreenComesBeforeThePanelAndItsTakeWinPays)
{
    spinAt({3, 1, 8, 4, 16}, 25);
    run(5000);
    tabTo("doublebutton");
    focus().activate();
    ASSERT_TRUE(g().c.gamble.pandouble.visible());
    // The bets and autoplay, which do nothing meanwhile, are passed over.
    EXPECT_EQ(stops(), (std::vector<std::string>{"Image2", "btnopenmenu", "suitbet1", "suitbet2", "suitbet3",
                                                 "suitbet4", "betred", "cancelbet", "betblack", "notes"}));
    const std::int32_t before = mod.bank;
    tabTo("cancelbet");
    focus().activate();
    EXPECT_FALSE(g().c.gamble.pandouble.visible());
    EXPECT_EQ(mod.bank, before + 64);
}

TEST_F(MainFocusTest, TheViewerWalksTheMarkersEachShowingItsLine)
{
    tabTo("btnopenmenu");
    tabTo("viewpaylines");
    focus().activate();
    ASSERT_TRUE(g().c.Btnreturn2game.visible());
    std::vector<std::string> viewer{"Image2", "btnopenmenu"};
    for (int n = 1; n <= 26; ++n)
        viewer.push_back("lin" + std::to_string(n));
    viewer.push_back("Btnreturn2game");
    EXPECT_EQ(stops(), viewer);
    tabTo("lin7");
    EXPECT_TRUE(g().c.Lineflash(1).visible()); // the focus shows the line, as the pointer over the marker does
    tabTo("Btnreturn2game");
    focus().activate();
    EXPECT_FALSE(g().c.Btnreturn2game.visible());
    EXPECT_EQ(stops(), join({"Image2", "btnopenmenu"}, kPanel));
}

TEST_F(MainFocusTest, TheOptionsWindowTakesTheKeysAndTheFocusIsBackOnItsButtonAfter)
{
    tabTo("btnoptions");
    focus().activate();
    EXPECT_TRUE(game->options.loaded);
    EXPECT_FALSE(g().enabled); // the main window takes no key while the options are open
    game->options.c.btnokplayer.click();
    EXPECT_TRUE(g().enabled);
    EXPECT_EQ(current(), "btnoptions");
    EXPECT_TRUE(focus().ringShown());
}

TEST_F(MainFocusTest, EveryControlTheKeyboardReachesHasAName)
{
    for (const Control* c : focus().all())
        EXPECT_FALSE(ControlNames::of(*c).empty()) << id(*c);
    EXPECT_EQ(ControlNames::of(g().c.pplay(1)), "BET 1");
    EXPECT_EQ(ControlNames::of(g().c.pplay(5)), "BET 10");
    EXPECT_EQ(ControlNames::of(g().c.lin(26)), "LINE 1");
    EXPECT_EQ(ControlNames::of(g().c.panfreespin), "For ease  use SPACE BAR to spin reels"); // its tip
}

TEST_F(MainFocusTest, TheFiguresReadAsTheWindowShowsThem)
{
    ReadOuts readOuts(g().c);
    auto read = [&](const std::string& name) {
        for (const auto& r : readOuts.all())
            if (r.name == name)
                return r.shown() ? ReadOuts::spoken(r) : std::string("(hidden)");
        return std::string("(none)");
    };
    game->credits.refreshCredit();
    EXPECT_EQ(read("Credit"), "Credit: 10000, $ 100");
    spinAt({3, 1, 8, 4, 16}, 25);
    run(5000);
    EXPECT_EQ(read("Credit"), "Credit: 10039, $ 100.39");
    EXPECT_EQ(read("Win"), "Win: 64, $ 0.64");
    EXPECT_EQ(read("Last bet"), "Last bet: 25");
    EXPECT_EQ(read("Gamble stake"), "(hidden)");
    EXPECT_EQ(readOuts.showing(g().c.Lblcredit)->name, "Credit");

    g().c.doublebutton.mouseDown();
    g().c.doublebutton.mouseUp();
    random.push(1); // hearts: red wins
    g().c.gamble.betred.click();
    EXPECT_EQ(read("Gamble stake"), "Gamble stake: At Risk  128");
    EXPECT_EQ(read("Card history"), "Card history: Hearts");
    random.push(3); // diamonds: red wins again
    g().c.gamble.betred.click();
    EXPECT_EQ(read("Card history"), "Card history: Hearts, Diamonds");
    random.push(4); // spades: lost, and the gamble screen goes with the figures on it
    g().c.gamble.betred.click();
    run(4000);
    EXPECT_EQ(read("Card history"), "(hidden)");
    EXPECT_EQ(read("Win"), "Win: No Win");
}

} // namespace
