// The keyboard focus over a window's controls: which controls take it, the
// order Tab walks them in, holding it through a moment out of reach, and the
// press Enter gives.
#include "core/FocusChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zandor;

namespace {

class FocusChainTest : public ::testing::Test {
protected:
    // Builds four top-level images a to d. Each logs "<name>down ", "<name>up " and "<name>click "
    // so a test sees the exact press sequence. They join the chain in this order, which fixes the
    // Tab order a, b, c, d.
    FocusChainTest()
    {
        for (const char* name : {"a", "b", "c", "d"}) {
            Control& c = tree.add(name, 0, ControlKind::Image);
            c.onMouseDown = [this, name](int) { log += std::string(name) + "down "; };
            c.onMouseUp = [this, name](int) { log += std::string(name) + "up "; };
            c.onClick = [this, name] { log += std::string(name) + "click "; };
            chain.add(c);
        }
    }
    Control& at(const char* name) { return *tree.find(name); }
    // Reads "-" while no control holds the focus, as on a fresh chain.
    std::string current() { return chain.current() ? chain.current()->name() : "-"; }
    // Takes `steps` Tab (or Shift+Tab) steps and records the focus after each one; from a fresh
    // chain walk(2) gives {"a", "b"}.
    std::vector<std::string> walk(int steps, bool forward = true)
    {
        std::vector<std::string> seen;
        for (int i = 0; i < steps; ++i) {
            forward ? chain.next() : chain.previous();
            seen.push_back(current());
        }
        return seen;
    }

    ControlTree tree;
    FocusChain chain;
    std::string log;
};

TEST_F(FocusChainTest, TabAndShiftTabGoRoundSkippingWhatCannotBePressed)
{
    // Sets up three controls the chain must pass over: a disabled one, one inside a hidden
    // container and one with no handler.
    at("b").setEnabled(false);
    Control& box = tree.add("box", 0, ControlKind::PictureBox);
    box.hide();
    Control& inside = tree.add("e", 0, ControlKind::Image, &box);
    inside.onClick = [] {};
    chain.add(inside); // in a hidden container
    Control& bare = tree.add("f", 0, ControlKind::Image);
    chain.add(bare); // no handler: nothing to press
    EXPECT_EQ(current(), "-");
    EXPECT_FALSE(chain.ringShown());
    // From no focus, Tab starts at the first control it can take, skips the disabled b and wraps
    // from d back to a.
    EXPECT_EQ(walk(4), (std::vector<std::string>{"a", "c", "d", "a"}));
    EXPECT_EQ(walk(3, false), (std::vector<std::string>{"d", "c", "a"}));
    // Once the container shows, e can take the focus. Going back from a reaches e before d because
    // e was added to the chain after d.
    box.show();
    EXPECT_EQ(walk(2, false), (std::vector<std::string>{"e", "d"}));
    EXPECT_TRUE(chain.ringShown());
}

TEST_F(FocusChainTest, ShiftTabFirstStartsAtTheLastAndNothingMovesWhenNoneTakesTheFocus)
{
    EXPECT_EQ(walk(1, false), (std::vector<std::string>{"d"}));
    // The tree's first control is a, so a is disabled and all four are hidden: next() finds
    // nothing, returns false and leaves the focus on d.
    tree.controls().front().setEnabled(false);
    for (const char* n : {"a", "b", "c", "d"})
        at(n).hide();
    EXPECT_FALSE(chain.next());
    EXPECT_EQ(current(), "d");
    EXPECT_FALSE(chain.ringShown());
    EXPECT_FALSE(chain.activate());
    EXPECT_EQ(log, "");
}

TEST_F(FocusChainTest, TheFocusWaitsOnAControlOutOfReachAndTabGoesOnFromIt)
{
    walk(3); // on c
    // A hidden control keeps the focus but loses the ring, and Enter does nothing on it.
    at("c").hide(); // the pressed look of a spin
    EXPECT_EQ(current(), "c");
    EXPECT_FALSE(chain.ringShown());
    EXPECT_FALSE(chain.activate());
    at("c").show();
    EXPECT_TRUE(chain.ringShown());
    // Even while disabled, the focused control is still the point Tab moves on from.
    at("c").setEnabled(false);
    EXPECT_EQ(walk(1), (std::vector<std::string>{"d"}));
    at("c").setEnabled(true);
    at("d").setEnabled(false);
    EXPECT_EQ(walk(1, false), (std::vector<std::string>{"c"}));
}

TEST_F(FocusChainTest, EnterPressesLikeAClickOnlyOnceTheRingShows)
{
    // Focus set directly, not by a Tab step, shows no ring, so activate refuses and the log stays
    // empty.
    chain.focus(at("b"));
    EXPECT_FALSE(chain.activate()); // an assistive tool's focus shows no ring
    EXPECT_EQ(log, "");
    walk(1);
    EXPECT_TRUE(chain.activate());
    // Activation sends down, up and click, in that order.
    EXPECT_EQ(log, "cdown cup cclick ");
    // Hiding the ring keeps the focused control; only the press is refused.
    chain.hideRing(); // a press of the pointer
    EXPECT_FALSE(chain.activate());
    EXPECT_EQ(current(), "c");
}

TEST_F(FocusChainTest, AControlThatFollowsThePointerIsHoveredAndAConditionKeepsItOut)
{
    Control& marker = tree.add("m", 0, ControlKind::Image);
    int hovers = 0;
    marker.onMouseMove = [&] { ++hovers; };
    bool viewing = false;
    // The marker takes the focus only while the condition returns true, so the first walk never
    // lands on it.
    chain.add(marker, [&] { return viewing; });
    EXPECT_EQ(walk(5), (std::vector<std::string>{"a", "b", "c", "d", "a"}));
    viewing = true;
    // It was added last, so once allowed, Shift+Tab from a lands on it first.
    EXPECT_EQ(walk(4, false), (std::vector<std::string>{"m", "d", "c", "b"}));
    EXPECT_TRUE(FocusChain::hoverOnly(marker));
    EXPECT_FALSE(FocusChain::hoverOnly(at("a")));
    chain.focus(marker);
    chain.next();
    chain.previous();
    // A control with only a move handler is hovered rather than clicked; after all of these steps
    // there is one hover in total and nothing in the log.
    EXPECT_TRUE(chain.activate());
    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(log, "");
}

} // namespace
