#pragma once
// Where the controls of the main window lie, in pixels of its 800 by 600 design.
// The window's own children are placed in its layout units (12300 by 9000 for
// the whole window); children of a picture box or panel in twips (15 to a pixel)
// from their container's top-left corner. Line end points are in the layout
// units of the surface they are drawn on. This is the only place that knows it.
#include "core/Control.h"

#include <QLineF>
#include <QRectF>

namespace zandor {

class Placement {
public:
    static constexpr double kDesignWidth = 800;
    static constexpr double kDesignHeight = 600;

    // A point in the window's layout units, in design pixels.
    static QPointF fromLayout(double x, double y);
    // The control's rectangle in design pixels.
    static QRectF rect(const Control& control);
    // A line control's end points in design pixels.
    static QLineF line(const Control& control);
};

} // namespace zandor
