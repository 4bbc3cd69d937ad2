// The main window's context menu: which items are in reach in each state of the
// game, what each does, and F11 and Esc for the full window.
#include "FeatureFixture.h"
#include "RecordingHost.h"

#include <functional>
#include <string>
#include <ostream>

using namespace zandor;
using namespace zandor::test;
using namespace zandor::test::outcomes;

namespace {

using Item = ContextMenu::Item;

// A screen that can be switched: the host says whether the large mode is on.
class SwitchingHost : public RecordingHost {
public:
    // Calls the recording host first so its log still gets the entry, then notes the switch for
    // displaySwitched.
    void setDisplayResolution(int width, int height) override
    {
        RecordingHost::setDisplayResolution(width, height);
        large = true;
    }
    void restoreDisplayResolution() override
    {
        RecordingHost::restoreDisplayResolution();
        large = false;
    }
    // What the game asks to learn whether the full window is on; it follows the last set or
    // restore call.
    bool displaySwitched() override { return large; }
    bool large = false;
};

class ContextMenuTest : public BasicSpinFixture<SteppingClock> {
public:
    using BasicSpinFixture::lookOnceDrawn;
    using BasicSpinFixture::queue;
    using BasicSpinFixture::spinAt;

    // Enough credit and 25 lines for a full bet; openHistory is replaced by a counter, so choosing
    // History is counted and no window opens.
    ContextMenuTest()
    {
        mod.bank = 10000;
        st().LinesPlayed = 25;
        menu().openHistory = [this] { ++historyOpened; };
    }
    ContextMenu& menu() { return game->contextMenu; }
    // The items in reach, in the menu's order: H(istory), P(ay table), O(ptions), F(ull window), Q(uit).
    std::string inReach()
    {
        std::string out;
        for (const auto& e : menu().entries())
            if (e.enabled)
                out += "HPOFQ"[static_cast<int>(e.item)];
        return out;
    }
    int historyOpened = 0;
};

// A state of the game, and the items the menu offers in it.
struct ReachCase {
    const char* name;
    std::function<std::string(ContextMenuTest&)> offered; // brings the game there and opens the menu
    const char* expected;
};
// Lets gtest print a case by its name.
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class ContextMenuReachTest : public ContextMenuTest, public ::testing::WithParamInterface<ReachCase> {
};

TEST_P(ContextMenuReachTest, ItemsAreInReachOnlyWhereTheirButtonsAre)
{
    EXPECT_EQ(GetParam().offered(*this), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    States, ContextMenuReachTest,
    ::testing::Values(
        ReachCase{"Idle", [](ContextMenuTest& t) { return t.inReach(); }, "HPOFQ"},
        ReachCase{"Spinning",
                  [](ContextMenuTest& t) {
                      std::string seen;
                      // The menu is read once while the spin is drawn, because by the time spinAt
                      // returns the spin is over.
                      t.lookOnceDrawn([&] { seen = t.inReach(); });
                      t.spinAt(kNothing, 25);
                      return seen;
                  },
                  "Q"},
        ReachCase{"Gamble",
                  [](ContextMenuTest& t) {
                      // A win is needed for the double button to open the gamble; run(1000) lets
                      // the win settle first.
                      t.spinAt({3, 1, 8, 4, 16}, 25); // a win of 64
                      t.run(1000);
                      t.g().c.doublebutton.mouseDown();
                      t.g().c.doublebutton.mouseUp();
                      EXPECT_TRUE(t.game->gamble.open());
                      return t.inReach();
                  },
                  "HFQ"},
        ReachCase{"FreeSpins",
                  [](ContextMenuTest& t) {
                      t.spinAt(kThreeScatters, 25);
                      // -1 shows the free-spin feature is on after three scatters.
                      EXPECT_EQ(t.st().FreeSpinMode, -1);
                      return t.inReach();
                  },
                  "FQ"},
        ReachCase{"JackpotRun",
                  [](ContextMenuTest& t) {
                      t.queue(kBells, 1, 1);
                      t.random.push({10, 7});
                      t.bet(1);
                      // The run must still be going when the menu is read, or the case would
                      // measure the idle menu.
                      EXPECT_TRUE(t.game->jackpots.running());
                      return t.inReach();
                  },
                  "FQ"},
        ReachCase{"Autoplay",
                  [](ContextMenuTest& t) {
                      // Set straight in the state, with no spin played; Options is then out of
                      // reach, History and Pay table stay.
                      t.st().AutoplayState = 10;
                      return t.inReach();
                  },
                  "HPFQ"},
        ReachCase{"AnotherWindowOpen",
                  [](ContextMenuTest& t) {
                      t.g().c.btnoptions.mouseDown();
                      t.g().c.btnoptions.mouseUp();
                      // The options window disables the main window, and with it every item, Quit
                      // included.
                      EXPECT_FALSE(t.g().enabled);
                      return t.inReach();
                  },
                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContextMenuTest, EachItemDoesWhatItsButtonDoes)
{
    const auto entries = menu().entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].text, "Game history\u2026");
    EXPECT_EQ(entries[1].text, "Pay table");
    EXPECT_EQ(entries[2].text, "Options\u2026");
    EXPECT_EQ(entries[3].text, "Full window");
    EXPECT_EQ(entries[3].shortcut, "F11");
    EXPECT_EQ(entries[4].text, "Quit");

    menu().choose(Item::History);
    EXPECT_EQ(historyOpened, 1);
    // While a history window counts as open, History is out of reach and choosing it does nothing;
    // the count stays at 1.
    menu().historyOpen = true;
    EXPECT_FALSE(menu().enabled(Item::History));
    menu().choose(Item::History);
    EXPECT_EQ(historyOpened, 1);
    // Cleared so the items chosen after this are not judged with the history flag set.
    menu().historyOpen = false;

    menu().choose(Item::PayTable);
    EXPECT_TRUE(game->payTable.loaded);
    // The pay table disables the main window until closeClick, so no item is in reach meanwhile.
    EXPECT_FALSE(g().enabled);
    EXPECT_EQ(inReach(), "");
    game->payTable.closeClick();
    EXPECT_TRUE(g().enabled);

    menu().choose(Item::Options);
    EXPECT_TRUE(game->options.loaded);
    EXPECT_FALSE(g().enabled);
    game->options.queryUnload();
    EXPECT_TRUE(g().enabled);

    menu().choose(Item::Quit);
    EXPECT_TRUE(game->lifecycle.ending());
}

class FullWindowKeysTest : public BasicGameFixture<VirtualClock, SwitchingHost> {
protected:
    ContextMenu& menu() { return game->contextMenu; }
};

TEST_F(FullWindowKeysTest, F11SwitchesTheFullWindowOnAndOffAndEscLeavesIt)
{
    EXPECT_FALSE(menu().escapeKey()); // Esc is the game's own key outside the full window
    menu().fullWindowKey();
    EXPECT_TRUE(host.large);
    EXPECT_TRUE(menu().entries()[3].checked);
    menu().fullWindowKey();
    EXPECT_FALSE(host.large);
    menu().choose(Item::FullWindow);
    EXPECT_TRUE(host.large);
    EXPECT_TRUE(menu().escapeKey());
    EXPECT_FALSE(host.large);
    // Each switch and each restore is followed by "place"; four changes give eight entries, in the
    // order F11, F11, menu item, Esc.
    EXPECT_EQ(host.log, (std::vector<std::string>{"large 800x600", "place", "restore", "place", "large 800x600",
                                                  "place", "restore", "place"}));

    // On a screen of the design's own size there is nothing to switch: the game's own message says so.
    host.screen = {800, 600};
    // With the screen already at 800 by 600 nothing is switched; the message text, trailing
    // carriage return included, is compared exactly.
    menu().fullWindowKey();
    EXPECT_FALSE(host.large);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Already 800 X 600 resolution !!\r");
}

} // namespace
