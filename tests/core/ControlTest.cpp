#include "core/ControlArray.h"

#include <gtest/gtest.h>

using namespace zandor;

TEST(ControlTest, HiddenContainerHidesAndDisablesItsChildren)
{
    ControlTree tree;
    Control& panel = tree.add("panel", 0, ControlKind::PictureBox);
    Control& button = tree.add("button", 0, ControlKind::Image, &panel);
    int downs = 0;
    button.onMouseDown = [&](int) { ++downs; };

    button.mouseDown();
    panel.hide();
    EXPECT_FALSE(button.shown());
    button.mouseDown(); // not reachable inside a hidden panel
    panel.show();
    button.setEnabled(false);
    button.mouseDown(); // disabled
    EXPECT_EQ(downs, 1);
}

TEST(ControlTest, ReleaseReachesAControlThatHidItselfOnThePress)
{
    ControlTree tree;
    Control& coins = tree.add("coinsin", 0, ControlKind::Image);
    coins.onMouseDown = [&](int) { coins.hide(); };
    coins.onMouseUp = [&](int) { coins.show(); };
    coins.mouseDown();
    EXPECT_FALSE(coins.visible());
    coins.mouseUp();
    EXPECT_TRUE(coins.visible());
    coins.setEnabled(false);
    coins.hide();
    coins.mouseUp(); // a disabled control takes no release
    EXPECT_FALSE(coins.visible());
}

TEST(ControlTest, ProgramPressReachesADisabledButton)
{
    ControlTree tree;
    ControlArray play(tree, "play", 6, ControlKind::Hidden);
    int clicks = 0;
    play(3).onClick = [&] { ++clicks; };
    play(3).setEnabled(false);
    play(3).click();
    play(3).press();
    EXPECT_EQ(clicks, 1);
    EXPECT_THROW(play(7), std::out_of_range);
    EXPECT_EQ(tree.find("play", 3), &play(3));
}

TEST(ControlTest, RevisionMovesOnlyWhenSomethingVisibleChanges)
{
    ControlTree tree;
    Control& label = tree.add("label", 0, ControlKind::Label);
    int repaints = 0;
    tree.onChange = [&](const Control& c) {
        EXPECT_EQ(&c, &label);
        ++repaints;
    };
    label.setText("Good Luck");
    label.setText("Good Luck");
    label.show(); // already visible
    label.move(10, 20);
    label.move(10, 20);
    EXPECT_EQ(repaints, 2);
}
