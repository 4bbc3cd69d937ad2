/*
 * Reads the keys that move the focus along the chain, and draws the ring round the chain's current
 * control in whole device pixels.
 */
#include "FocusRing.h"

#include <algorithm>
#include <cmath>

namespace zandor {

namespace {
// A bright band with a dark edge on each side, so that the ring shows on dark
// and bright pictures alike; widths in design pixels.
const QColor kBand(255, 236, 64);
const QColor kEdge(0, 0, 0);
constexpr double kUnit = 1.0;
constexpr int kBandUnits = 3, kEdgeUnits = 1;
constexpr int kGapUnits = 1; // between the control and the ring
} // namespace

int FocusRing::penWidth() const { return std::max(1, int(std::lround(kUnit * scale_()))); }

bool FocusRing::key(const QKeyEvent& e)
{
    // Shift and the keypad flag are allowed, so keypad Enter and Shift+Tab still count; any other
    // modifier leaves the key unhandled.
    const Qt::KeyboardModifiers mods = e.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier)
        return false;
    switch (e.key()) {
    case Qt::Key_Tab:
        if (e.modifiers() & Qt::ShiftModifier)
            chain_.previous();
        else
            chain_.next();
        return true;
    case Qt::Key_Backtab:
        chain_.previous();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return chain_.activate();
    default:
        return false;
    }
}

QRect FocusRing::place() const
{
    if (!chain_.ringShown())
        return {};
    // Past the control by the gap, the band and its two edges, plus one pixel: at scale 2 the pen
    // is 2 and this is 6*2+1 = 13.
    const int out = (kGapUnits + kBandUnits + 2 * kEdgeUnits) * penWidth() + 1;
    return deviceRect_(*chain_.current()).adjusted(-out, -out, out, out);
}

void FocusRing::paint(QPainter& p) const
{
    const QRect outer = place();
    if (outer.isEmpty())
        return;
    const int u = penWidth();
    const double whole = (kBandUnits + 2 * kEdgeUnits) * u;
    // The dark stroke, whole wide, is centred so it starts one pixel inside the outer edge. The
    // band over its middle leaves one unit of dark on each side, and one unit of gap remains to
    // the control.
    const QRectF middle = QRectF(outer).adjusted(1 + whole / 2, 1 + whole / 2, -1 - whole / 2, -1 - whole / 2);
    p.save();
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kEdge, whole));
    p.drawRoundedRect(middle, 3 * u, 3 * u);
    p.setPen(QPen(kBand, kBandUnits * u));
    p.drawRoundedRect(middle, 3 * u, 3 * u);
    p.restore();
}

} // namespace zandor
