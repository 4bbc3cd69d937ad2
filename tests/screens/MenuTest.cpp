// The slide-out menu: the MENU picture opens it, the window's bare surface
// closes it, free spins keep it shut and make ABOUT and PAYTABLE do nothing,
// and its buttons reach the about window, the pay table, the payline viewer
// and the way out.
#include "GameFixture.h"
#include "RecordingHost.h"

namespace zandor::test {
namespace {

class MenuTest : public BasicGameFixture<VirtualClock, RecordingHost> {
protected:
    MainControls& c() { return g().c; }
    void openMenu() { c().btnopenmenu.mouseMove(); }
    bool menuButtonsReachable()
    {
        return c().about.reachable() && c().mnuviewpaytable.reachable() && c().viewpaylines.reachable() &&
               c().xit.reachable();
    }
};

TEST_F(MenuTest, OpensOverTheMenuPictureAndClosesOverTheBareWindow)
{
    EXPECT_FALSE(c().menupic.visible());
    EXPECT_FALSE(menuButtonsReachable());

    openMenu();
    EXPECT_TRUE(c().menupic.visible());
    EXPECT_TRUE(menuButtonsReachable());

    // Moving on over the menu's own buttons keeps it open.
    c().about.mouseMove();
    c().xit.mouseMove();
    EXPECT_TRUE(c().menupic.visible());

    // The window's own surface closes it.
    g().mouseMove();
    EXPECT_FALSE(c().menupic.visible());
    EXPECT_FALSE(menuButtonsReachable());
}

TEST_F(MenuTest, StaysShutDuringFreeSpins)
{
    mod.bank = 1000;
    enterFeature();
    openMenu();
    EXPECT_FALSE(c().menupic.visible());

    playFeatureOut();
    c().takewin.click();
    ASSERT_EQ(st().FreeSpinMode, 0);
    openMenu();
    EXPECT_TRUE(c().menupic.visible());
}

TEST_F(MenuTest, AlreadyOpenDuringFreeSpinsItsAboutAndPayTableDoNothing)
{
    mod.soundonoff = -1;
    mod.bank = 1000;
    openMenu();
    enterFeature(); // the menu left open
    host.log.clear();
    sound.log.clear();

    c().about.click();
    c().mnuviewpaytable.click();

    EXPECT_TRUE(g().enabled);
    EXPECT_FALSE(game->aboutWindow.loaded);
    EXPECT_FALSE(game->payTable.loaded);
    EXPECT_TRUE(host.log.empty());
    EXPECT_TRUE(sound.log.empty());
    EXPECT_TRUE(c().menupic.visible()); // still open and usable
    EXPECT_TRUE(menuButtonsReachable());
}

TEST_F(MenuTest, ViewPaylinesOpensThePaylineViewerEvenDuringFreeSpinsAndTheMenuGoes)
{
    int opened = 0;
    game->openPaylineViewer = [&] {
        ++opened;
        EXPECT_TRUE(c().menupic.visible()); // the menu goes once the viewer is open
    };
    openMenu();
    c().viewpaylines.click();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(c().menupic.visible());

    mod.bank = 1000;
    openMenu();
    enterFeature(); // the menu left open
    c().viewpaylines.click();
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(c().menupic.visible());
}

TEST_F(MenuTest, ExitEndsTheGameAndSavesThePlayer)
{
    game->lifecycle.load();
    mod.bank = 4321;
    openMenu();
    c().xit.click();

    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "4321");
    EXPECT_EQ(host.log.back(), "close");
    EXPECT_EQ(sound.log.back(), "Click"); // the exit sound, whatever the sound setting
    EXPECT_TRUE(scheduler.halted());
}

TEST_F(MenuTest, ADisabledWindowTakesNoPointer)
{
    openMenu();
    g().enabled = false; // another window of the game is open
    g().mouseMove();
    EXPECT_TRUE(c().menupic.visible());
    g().enabled = true;
    g().mouseMove();
    EXPECT_FALSE(c().menupic.visible());
}

} // namespace
} // namespace zandor::test
