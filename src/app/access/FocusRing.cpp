#include "FocusRing.h"

#include <algorithm>
#include <cmath>

namespace zandor {

namespace {
// Two colours, so that the ring shows on dark and bright pictures alike.
const QColor kOuter(255, 236, 64);
const QColor kInner(0, 0, 0);
constexpr double kWidth = 2.0; // design pixels of each colour
} // namespace

int FocusRing::penWidth() const { return std::max(1, int(std::lround(kWidth * scale_()))); }

bool FocusRing::key(const QKeyEvent& e)
{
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
    const int w = penWidth();
    return deviceRect_(*chain_.current()).adjusted(-2 * w - 1, -2 * w - 1, 2 * w + 1, 2 * w + 1);
}

void FocusRing::paint(QPainter& p) const
{
    const QRect outer = place();
    if (outer.isEmpty())
        return;
    const int w = penWidth();
    p.save();
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QRectF r = QRectF(outer).adjusted(w / 2.0 + 1, w / 2.0 + 1, -w / 2.0 - 1, -w / 2.0 - 1);
    p.setPen(QPen(kOuter, w));
    p.drawRoundedRect(r, 2 * w, 2 * w);
    p.setPen(QPen(kInner, w));
    p.drawRoundedRect(r.adjusted(w, w, -w, -w), w, w);
    p.restore();
}

} // namespace zandor
