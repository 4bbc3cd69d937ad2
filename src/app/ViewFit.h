#pragma once
// How the 800 by 600 design fits into a surface of any size: scaled by one
// factor to the largest size that keeps its aspect, centred, with bars on the
// remaining sides. Surface coordinates are device pixels.
//
// A limit (the most that the screens can show) keeps the design from growing
// beyond it on a larger surface: the design then fits the limit, in the surface's
// top-left corner where the screen shows it, and the rest is bars. So no picture
// is ever made larger than a screen can show, whatever size the window is given.
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace zandor {

class ViewFit {
public:
    explicit ViewFit(QSize surface, QSize limit = {});

    QSize surface() const { return surface_; }
    // Device pixels per pixel of the design.
    double scale() const { return scale_; }
    // Where the design lies on the surface.
    QRect designRect() const { return design_; }
    // A point of the surface in design pixels.
    QPointF toDesign(QPointF surfacePoint) const;
    // A rectangle of the design on the surface: its corner rounded to the nearest
    // pixel and its size scaled and rounded, so equal sizes stay equal wherever
    // they lie.
    QRect toDevice(const QRectF& design) const;
    // A size of the design in whole device pixels, rounded up.
    QSize sizeCovering(QSizeF design) const;
    QPointF toDevice(QPointF design) const { return offset_ + design * scale_; }

private:
    QSize surface_;
    double scale_;
    QPointF offset_;
    QRect design_;
};

} // namespace zandor
