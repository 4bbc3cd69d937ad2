/*
 * Converts control positions to design pixels: frameOf picks the origin and the scale for a
 * control, and rect and line apply them to its place or its end points.
 */
#include "Placement.h"

#include "window/MainControls.h"

namespace zandor {

namespace {
constexpr double kLayoutX = double(MainLayout::kPixelWidth) / MainLayout::kWidth;
constexpr double kLayoutY = double(MainLayout::kPixelHeight) / MainLayout::kHeight;
constexpr double kTwip = 1.0 / MainLayout::kTwipsPerPixel;

// The corner and scale of the coordinate system a control is placed in.
struct Frame {
    QPointF origin;
    double sx, sy;
};

Frame frameOf(const Control& control)
{
    // A child is offset from its parent's rectangle, which is itself found through rect, so nested
    // containers add up; with 15 twips to a pixel, a parent at x 100 and a child 150 twips in
    // gives x 110.
    if (const Control* parent = control.parent())
        return {Placement::rect(*parent).topLeft(), kTwip, kTwip};
    // Top-level controls have a zero origin and layout units scaled separately on each axis.
    return {QPointF(0, 0), kLayoutX, kLayoutY};
}
} // namespace

QPointF Placement::fromLayout(double x, double y) { return {x * kLayoutX, y * kLayoutY}; }

QRectF Placement::rect(const Control& control)
{
    const Frame f = frameOf(control);
    const Place& p = control.place();
    return {f.origin.x() + p.left * f.sx, f.origin.y() + p.top * f.sy, p.width * f.sx, p.height * f.sy};
}

QLineF Placement::line(const Control& control)
{
    const Frame f = frameOf(control);
    const LineEnds& e = control.ends();
    return {f.origin + QPointF(e.x1 * f.sx, e.y1 * f.sy), f.origin + QPointF(e.x2 * f.sx, e.y2 * f.sy)};
}

} // namespace zandor
