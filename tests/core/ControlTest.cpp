/*
 * Exercises controls held in a ControlTree: a control added with a container as parent is gated by
 * that container's visibility and by its own enabled flag. Mouse presses, releases, player clicks
 * and key presses are dropped when the control is hidden or disabled, while a press made in code
 * still runs onClick. ControlArray gives indexed access to numbered controls with the same name,
 * and the tree's onChange fires only when something visible actually changes. Option controls in
 * one container clear each other, and each container's options are independent.
 */
#include "core/ControlArray.h"

#include <gtest/gtest.h>

#include <vector>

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
    // shown() follows the parent: the button itself was never hidden.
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
    // The release must reach the control even though the press hid it.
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
    // click() is refused by the disabled button, but press() runs onClick anyway, so the count is
    // 1.
    play(3).click();
    play(3).press();
    EXPECT_EQ(clicks, 1);
    // The array has indexes 0 to 5, so 7 throws; find returns the same control that the array
    // holds.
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
    // A repeated text, showing an already visible label and a repeated move change nothing, so
    // only the first setText and the first move count, giving 2.
    label.setText("Good Luck");
    label.show(); // already visible
    label.move(10, 20);
    label.move(10, 20);
    EXPECT_EQ(repaints, 2);
}

TEST(ControlTest, SelectingAnOptionClearsTheOthersOfItsContainerAndRaisesItsClickOnce)
{
    ControlTree tree;
    Control& speed = tree.add("Framespeed", 0, ControlKind::Frame);
    Control& sound = tree.add("soundonof", 0, ControlKind::Frame);
    ControlArray setspeed(tree, "setspeed", 3, ControlKind::Option, &speed, 0);
    ControlArray sounds(tree, "sounds", 2, ControlKind::Option, &sound);
    std::vector<int> clicks;
    for (int i = 0; i <= 2; ++i)
        setspeed(i).onClick = [&clicks, i] { clicks.push_back(i); };
    // An option selected in another container, to check that it is not cleared.
    sounds(1).setValue(true);

    setspeed(1).setValue(true); // by the program
    // Selecting an option that is already selected raises no second click.
    setspeed(1).setValue(true); // already selected: no second click
    setspeed(2).click();        // by the player
    setspeed(2).click();
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    EXPECT_FALSE(setspeed(0).value());
    EXPECT_FALSE(setspeed(1).value());
    EXPECT_TRUE(setspeed(2).value());
    EXPECT_TRUE(sounds(1).value()); // another container's options are left alone

    setspeed(0).setEnabled(false);
    setspeed(0).click(); // a disabled option cannot be chosen by the player
    // The refused click leaves option 2 selected.
    EXPECT_TRUE(setspeed(2).value());
    setspeed(2).setValue(false); // clearing raises nothing
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(setspeed.has(0));
    EXPECT_FALSE(setspeed.has(3));
    EXPECT_EQ(&setspeed(2), tree.find("setspeed", 2));
}

TEST(ControlTest, ATextBoxTakesTypedKeysThroughItsHandler)
{
    ControlTree tree;
    Control& box = tree.add("player1", 0, ControlKind::TextBox);
    box.onKeyPress = [](int& key) {
        if (key == 13)
            key = 0;
    };
    // The handler gets the key by reference and may change it; here Enter (13) becomes 0 and other
    // keys pass unchanged.
    int enter = 13, letter = 'x';
    box.keyPress(enter);
    box.keyPress(letter);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(letter, 'x');
    box.hide();
    int hidden = 13;
    box.keyPress(hidden); // a hidden box takes no keys
    EXPECT_EQ(hidden, 13);
}
