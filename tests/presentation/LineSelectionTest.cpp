// The line buttons: lines played, the pressed look, and the markers' pictures.
#include "PresentationFixture.h"
#include "presentation/LineSelection.h"

using namespace zandor;
using namespace zandor::test;

namespace {

class LineSelectionTest : public PresentationFixture {
protected:
    void press(int k)
    {
        g().c.payline(k).mouseDown();
        g().c.payline(k).mouseUp();
    }
};

TEST_F(LineSelectionTest, EachButtonPlaysItsLinesAndMarksThemInColour)
{
    // From one line to all of them, each button more than the one before.
    EXPECT_EQ(LineSelection::linesForButton(1), 1);
    EXPECT_EQ(LineSelection::linesForButton(5), 25);
    for (int k = 2; k <= 5; ++k)
        EXPECT_GT(LineSelection::linesForButton(k), LineSelection::linesForButton(k - 1)) << "button " << k;
    for (int k : {3, 1, 5, 2, 4}) {
        const int lines = LineSelection::linesForButton(k);
        press(k);
        EXPECT_EQ(st().LinesPlayed, lines) << "button " << k;
        for (int n = 1; n <= 25; ++n)
            EXPECT_EQ(g().c.lin(n).picture(), (PictureRef{"linepics", n <= lines ? n : n + 25, 0}))
                << "button " << k << " marker " << n;
        EXPECT_EQ(g().c.lin(26).picture(), (PictureRef{"linepics", 1, 0}));
    }
    // The bet per line stays, and no spin is asked for.
    EXPECT_EQ(st().CoinsPerLine, 1);
    EXPECT_EQ(mod.games, 0);
}

TEST_F(LineSelectionTest, AButtonLooksPressedUntilReleasedAndHasItsTooltip)
{
    const char* tips[] = {"", "Play 1 line", "play 5 lines", "play 10 lines", "play 15 lines", "play ALL lines"};
    for (int k = 1; k <= 5; ++k) {
        Control& b = g().c.payline(k);
        EXPECT_EQ(b.tooltip(), tips[k]);
        EXPECT_EQ(b.picture(), (PictureRef{"payline", k, 0}));
        b.mouseDown();
        EXPECT_FALSE(b.visible()) << k;
        b.mouseUp();
        EXPECT_TRUE(b.visible()) << k;
    }
}

TEST_F(LineSelectionTest, ADisabledButtonDoesNothing)
{
    press(2);
    g().c.payline(4).setEnabled(false);
    press(4);
    EXPECT_EQ(st().LinesPlayed, 5);
    EXPECT_TRUE(g().c.payline(4).visible());
}

TEST_F(LineSelectionTest, AnotherIndexLeavesTheLinesButStillUpdatesTheWindow)
{
    press(3);
    g().c.flasher(7).show();
    game->lines.press(9);
    EXPECT_EQ(st().LinesPlayed, 10);
    EXPECT_FALSE(g().c.flasher(7).visible());
    EXPECT_EQ(LineSelection::linesForButton(0), 0);
}

TEST_F(LineSelectionTest, LinesChosenAreTheLinesTheNextSpinPlays)
{
    press(2);
    spin({kLines3And7[0], kLines3And7[1], kLines3And7[2], kLines3And7[3], kLines3And7[4]});
    EXPECT_EQ(mod.bank, 10000 - 5 + st().SpinWin);
    EXPECT_EQ(st().LineWin[3], 3);
    EXPECT_EQ(st().LineWin[7], 0); // not played
    // The spin request switches the markers 1 to 25 off the pointer again.
    for (int n = 1; n <= 25; ++n)
        EXPECT_FALSE(g().c.lin(n).enabled()) << n;
    EXPECT_TRUE(g().c.lin(26).enabled());
}

} // namespace
