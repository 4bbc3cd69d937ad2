/*
 * The constructor works out the scale, offset and design rectangle once, and every conversion uses
 * those same values.
 */
#include "ViewFit.h"

#include "Placement.h"

#include <algorithm>
#include <cmath>

namespace zandor {

ViewFit::ViewFit(QSize surface, QSize limit) : surface_(surface)
{
    // The part of the surface the design is fitted into.
    const QSize area = limit.isValid() ? surface.boundedTo(limit) : surface;
    // The smaller of the two axis ratios is used, and it is never below 0.001, so toDesign never
    // divides by zero. For example, 1600x900 gives min(2, 1.5) = 1.5: a 1200x900 design at (200,
    // 0).
    scale_ = std::max(1e-3, std::min(area.width() / Placement::kDesignWidth,
                                     area.height() / Placement::kDesignHeight));
    const int w = int(std::lround(Placement::kDesignWidth * scale_));
    const int h = int(std::lround(Placement::kDesignHeight * scale_));
    design_ = QRect((area.width() - w) / 2, (area.height() - h) / 2, w, h);
    offset_ = design_.topLeft();
}

QPointF ViewFit::toDesign(QPointF p) const { return (p - offset_) / scale_; }

QRect ViewFit::toDevice(const QRectF& d) const
{
    const QPointF corner = toDevice(d.topLeft());
    return QRect(int(std::lround(corner.x())), int(std::lround(corner.y())), int(std::lround(d.width() * scale_)),
                 int(std::lround(d.height() * scale_)));
}

QSize ViewFit::sizeCovering(QSizeF d) const
{
    // Taking off 1e-6 keeps a product that is whole except for rounding error, such as
    // 100.0000001, from rounding up to 101.
    return QSize(int(std::ceil(d.width() * scale_ - 1e-6)), int(std::ceil(d.height() * scale_ - 1e-6)));
}

} // namespace zandor
