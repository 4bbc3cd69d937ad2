/*
 * Tests that Placement turns each control's stored position into pixels of the 800 x 600 design
 * window, and that ViewFit maps between those design pixels and a device surface of any size.
 * Placement cases find controls in a ControlTree filled by MainControls and compare rectangles
 * within 0.01 pixel. ViewFit cases check the scale, the letterboxed design rectangle, an optional
 * size limit and round trips between device and design.
 */
#include "app/Placement.h"
#include "app/ViewFit.h"
#include "window/MainControls.h"

#include <gtest/gtest.h>

using namespace zandor;

namespace {

// One control, found by name and index, with the rectangle it should occupy.
struct Case {
    const char* name;
    int index;
    QRectF expected; // design pixels
};

// Compares the four coordinates separately, so unit conversion may round by up to 0.01; the name
// labels any failure.
void expectNear(const QRectF& actual, const QRectF& expected, const char* name)
{
    EXPECT_NEAR(actual.x(), expected.x(), 0.01) << name;
    EXPECT_NEAR(actual.y(), expected.y(), 0.01) << name;
    EXPECT_NEAR(actual.width(), expected.width(), 0.01) << name;
    EXPECT_NEAR(actual.height(), expected.height(), 0.01) << name;
}

} // namespace

// Window children are in layout units (12300 x 9000 for 800 x 600 pixels);
// children of picture boxes and panels in twips from their container.
TEST(PlacementTest, ControlsSitWhereTheWindowWasDesigned)
{
    ControlTree tree;
    MainControls c(tree);
    // Converts layout units to pixels: 1066 units become 1066 * 800 / 12300, about 69.33, and 9000
    // / 600 gives 15 units per pixel vertically.
    const double x = 800.0 / 12300, y = 600.0 / 9000;
    const Case cases[] = {
        {"Picture1", 0, {1066 * x, 1025 * y, 1875 * x, 375}},
        {"Picture5", 0, {9082 * x, 1025 * y, 1875 * x, 375}},
        {"panfreespin", 0, {0, 464, 800, 136}},
        {"pplay", 1, {31, 464 + 54, 60, 44}},
        {"notes", 0, {502, 464 + 54, 72, 44}},
        {"dollar", 0, {712, 464, 88, 88}},
        {"lin", 26, {11150 * x, 3620 * y, 780 * x, 27}},
        {"pannomoney", 0, {1440 * x, 192, 9405 * x, 148}},
        {"flasher", 3, {1066 * x, 1025 * y + 250, 125, 125}},
        {"flasher", 4, {3044 * x, 1025 * y + 250, 125, 125}}, // reel 2 counts from the bottom
    };
    for (const Case& k : cases) {
        const Control* control = tree.find(k.name, k.index);
        // Stops the test here, so a missing control is never dereferenced.
        ASSERT_NE(control, nullptr) << k.name;
        expectNear(Placement::rect(*control), k.expected, k.name);
    }
    // Reached through MainControls, not a tree lookup; it sits at the top of the fifth reel
    // window.
    expectNear(Placement::rect(c.flasher(13)), {9082 * x, 1025 * y, 125, 125}, "flasher 13");
}

TEST(PlacementTest, StripsMoveInsideTheirReelWindowAndLinesLieOnTheWindow)
{
    ControlTree tree;
    MainControls c(tree);
    // Moves the strip by -12525 twips, which is -835 pixels (-875 + 40), relative to its reel
    // window.
    c.strip(3, false).move(0, -1875 * 7 + 600);
    expectNear(Placement::rect(c.strip(3, false)), {5043 * 800.0 / 12300, 1025 / 15.0 - 875 + 40, 125, 3625}, "reel31");

    // Both ends are in window layout units, so y2 is 870 / 15 = 58.
    c.Lineflash(2).setEnds({6000, 5750, 870, 870});
    const QLineF line = Placement::line(c.Lineflash(2));
    EXPECT_NEAR(line.x1(), 6000 * 800.0 / 12300, 0.01);
    EXPECT_NEAR(line.y1(), 5750 / 15.0, 0.01);
    EXPECT_NEAR(line.x2(), 870 * 800.0 / 12300, 0.01);
    EXPECT_NEAR(line.y2(), 58, 0.01);
}

TEST(PlacementTest, ViewFitKeepsTheAspectAndMapsBothWays)
{
    struct Fit {
        QSize surface;
        double scale;
        QRect design;
    };
    // The scale follows the tighter side: 1200 x 1000 gives min(1.5, 1.67) = 1.5, so a 1200 x 900
    // picture with 50 pixels above and below.
    const Fit fits[] = {
        {{800, 600}, 1, {0, 0, 800, 600}},
        {{1600, 1200}, 2, {0, 0, 1600, 1200}},
        {{1000, 600}, 1, {100, 0, 800, 600}},     // bars left and right
        {{800, 700}, 1, {0, 50, 800, 600}},       // bars above and below
        {{1200, 1000}, 1.5, {0, 50, 1200, 900}},
    };
    for (const Fit& f : fits) {
        const ViewFit fit(f.surface);
        EXPECT_DOUBLE_EQ(fit.scale(), f.scale);
        EXPECT_EQ(fit.designRect(), f.design);
        const QPointF p = fit.toDesign(QPointF(f.design.x() + 538 * f.scale, f.design.y() + 540 * f.scale));
        EXPECT_NEAR(p.x(), 538, 1e-9);
        EXPECT_NEAR(p.y(), 540, 1e-9);
    }
    // Equal sizes stay equal wherever they lie, so one rendered picture fits all.
    const ViewFit fit(QSize(1000, 750));
    EXPECT_EQ(fit.toDevice(QRectF(10.3, 0, 125, 125)).size(), fit.toDevice(QRectF(377.9, 51.1, 125, 125)).size());
}

TEST(PlacementTest, ViewFitGrowsNoLargerThanItsLimitAndStaysInTheTopLeftCorner)
{
    struct Fit {
        QSize surface, limit;
        QRect design;
    };
    const QSize screen(1024, 768);
    // A surface of 65535 x 600 is limited to the screen's 1024 width, so 800 x 600 is centred at
    // (1024 - 800) / 2 = 112.
    const Fit fits[] = {
        {{65535, 65535}, screen, {0, 0, 1024, 768}},
        {{65535, 600}, screen, {112, 0, 800, 600}}, // only as wide as the screen, centred in that
        {{1000, 600}, screen, {100, 0, 800, 600}},  // within the limit: as without one
        {{1000, 600}, {}, {100, 0, 800, 600}},
    };
    for (const Fit& f : fits) {
        const ViewFit fit(f.surface, f.limit);
        EXPECT_EQ(fit.designRect(), f.design) << f.surface.width() << " x " << f.surface.height();
        // The surface stays as given even when the picture is limited.
        EXPECT_EQ(fit.surface(), f.surface);
        const QPointF p = fit.toDesign(fit.toDevice(QPointF(538, 540)));
        EXPECT_NEAR(p.x(), 538, 1e-9);
        EXPECT_NEAR(p.y(), 540, 1e-9);
    }
}
