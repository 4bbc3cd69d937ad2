#include "GameFixture.h"
#include "app/Placement.h"
#include "app/PointerRouter.h"

using namespace zandor;

namespace {

class PointerRouterTest : public test::GameFixture {
protected:
    static QPointF centre(const Control& c) { return Placement::rect(c).center(); }
    void clickAt(QPointF p)
    {
        router.press(p, 1);
        router.release(p, 1);
    }
    PointerRouter router{g().tree};
};

} // namespace

TEST_F(PointerRouterTest, TheTopmostShownControlTakesThePointer)
{
    auto& c = g().c;
    EXPECT_EQ(router.controlAt(centre(c.pplay(3))), &c.pplay(3));          // a child over its panel
    EXPECT_EQ(router.controlAt(QPointF(400, 590)), &c.panfreespin);        // the panel itself
    EXPECT_EQ(router.controlAt(centre(*c.Picture[2])), &c.strip(2, false)); // cell boxes are hidden
    c.flasher(5).show();
    EXPECT_EQ(router.controlAt(centre(*c.Picture[2])), &c.flasher(5));      // a later child on top
    EXPECT_EQ(router.controlAt(QPointF(40, 310)), &c.lin(9));
    EXPECT_EQ(router.controlAt(QPointF(195, 300)), nullptr);                // the window between two reels
    // The strip reaches far below its window but is clipped to it.
    EXPECT_EQ(router.controlAt(QPointF(130, 455)), nullptr);
    c.panfreespin.hide();
    EXPECT_EQ(router.controlAt(centre(c.pplay(3))), nullptr);
}

TEST_F(PointerRouterTest, NotesButtonInsertsCreditAndComesBackUpOnRelease)
{
    auto& c = g().c;
    router.press(centre(c.notes), 1);
    EXPECT_EQ(mod.bank, 5000);
    EXPECT_FALSE(c.notes.visible()); // the pressed look
    router.release(centre(c.notes), 1);
    EXPECT_TRUE(c.notes.visible());  // the release reaches the hidden button
    clickAt(centre(c.notes));
    EXPECT_EQ(mod.bank, 10000);
    EXPECT_EQ(c.PANELBANK.text(), "10000");
}

TEST_F(PointerRouterTest, CoinsButtonStartsTheCoinAnimation)
{
    auto& c = g().c;
    router.press(centre(c.coinsin), 1);
    EXPECT_FALSE(c.coinsin.visible());
    router.release(centre(c.coinsin) + QPointF(200, 0), 1); // released elsewhere: still its release
    EXPECT_TRUE(c.coinsin.visible());
    run(3000);
    EXPECT_EQ(mod.bank, 350);
}

TEST_F(PointerRouterTest, BetPictureSpinsAndADisabledControlSwallowsThePointer)
{
    auto& c = g().c;
    mod.bank = 100;
    random.outcome({1, 2, 3, 4, 5}, 2, 1);
    clickAt(centre(c.pplay(1)));
    EXPECT_EQ(st().StopNumber[5], 5);
    EXPECT_EQ(mod.games, 1);

    int panelDowns = 0, gambleDowns = 0;
    c.panfreespin.onMouseDown = [&](int) { ++panelDowns; };
    c.doublebutton.onMouseDown = [&](int) { ++gambleDowns; };
    c.doublebutton.setEnabled(false);
    router.press(centre(c.doublebutton), 1);
    router.release(centre(c.doublebutton), 1);
    router.press(QPointF(400, 590), 1);
    router.release(QPointF(400, 590), 1);
    EXPECT_EQ(gambleDowns, 0);
    EXPECT_EQ(panelDowns, 1); // only the press on the panel itself
}

TEST_F(PointerRouterTest, AClickNeedsTheReleaseOverThePressedControl)
{
    auto& c = g().c;
    int clicks = 0, moves = 0;
    c.takewin.show();
    c.takewin.setEnabled(true);
    c.takewin.onClick = [&] { ++clicks; };
    c.takewin.onMouseMove = [&] { ++moves; };
    clickAt(centre(c.takewin));
    router.press(centre(c.takewin), 1);
    router.move(QPointF(10, 10)); // dragged off: the pressed control still follows the pointer
    router.release(QPointF(10, 10), 1);
    clickAt(centre(c.takewin) + QPointF(0, 0.2));
    router.press(centre(c.takewin), 2);
    router.release(centre(c.takewin), 2); // the right button clicks nothing
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(moves, 1);
}

TEST_F(PointerRouterTest, TooltipsComeFromTheControlUnderThePointer)
{
    auto& c = g().c;
    EXPECT_EQ(router.tooltipAt(centre(c.coinsin)), "Insert COINS");
    EXPECT_EQ(router.tooltipAt(centre(c.pplay(2))), "Bet 2 coins per line");
    EXPECT_EQ(router.tooltipAt(centre(c.pplay(5))), "");
    EXPECT_EQ(router.tooltipAt(QPointF(400, 590)), "For ease  use SPACE BAR to spin reels");
    EXPECT_EQ(router.tooltipAt(centre(c.doublebutton)), ""); // disabled until a win
    EXPECT_EQ(router.tooltipAt(centre(c.Image2)), "EXIT GAME");
}
