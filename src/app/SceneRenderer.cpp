/*
 * Paints the game's controls onto a surface described by a ViewFit. Black bars fill the surface
 * outside the design rectangle, the background picture (or a plain colour) goes where no opaque
 * picture covers it, and then each control is drawn bottom-up, cut by its picture-box and panel
 * ancestors. For every control, indexed by its order, it keeps the device region it last painted,
 * a cached shape and whether it has children. From these damage() gives the region to repaint
 * after a change, and paintAll skips controls outside a partial repaint. missing() walks the same
 * path on a scratch image, with recording off, to collect the pictures the art library lacks. fit_
 * is set only during a paint or a damage call.
 */
#include "SceneRenderer.h"

#include "Placement.h"
#include "StripPicture.h"
#include "engine/rules/Symbol.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace zandor {

namespace {
const QColor kBars(0, 0, 0);
const QColor kNoBackground(24, 8, 32); // the window's own colour where no background picture is drawn
constexpr int kMargin = 2;              // device pixels round a control's place: smoothed edges, rounding
constexpr std::size_t kMostRects = 8;   // rectangles a partial paint is made of

// Every alignment other than centre and right is drawn left.
int alignFlags(Align a)
{
    switch (a) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}
} // namespace

SceneRenderer::SceneRenderer(ControlTree& tree, ArtLibrary& art, AppFonts& fonts)
    : art_(art), fonts_(fonts), stacking_(tree)
{
}

void SceneRenderer::paint(QPainter& p, const ViewFit& fit, const QRegion& area)
{
    art_.setScale(fit.scale());
    paintAll(p, fit, area);
    // The first paint, with scale_ still zero, drops nothing.
    if (fit.scale() != scale_) {
        // Pictures made for another size are of no more use (those made ahead for
        // this one have just been used).
        if (scale_ != 0)
            art_.dropRenderedExcept(fit.scale());
        scale_ = fit.scale();
    }
}

void SceneRenderer::paintAll(QPainter& p, const ViewFit& fit, const QRegion& area)
{
    fit_ = &fit;
    const QRect design = fit.designRect();
    const QRect surface(QPoint(0, 0), fit.surface());
    const auto& order = stacking_.bottomUp();
    // What was painted at another size or place says nothing about this paint: all of it.
    const bool known = paintedFor_ == fit.designRect() && painted_.size() == order.size() + 1;
    // An empty area, as missing() passes, or one that covers the whole surface, is a full paint.
    const bool partial = known && !area.isEmpty() && !QRegion(surface).subtracted(area).isEmpty();
    // A region of many slices, say twenty small boxes, reaches the painter as at most eight
    // rectangles.
    const std::vector<QRect> rects = partial ? fewRects(area.intersected(surface), kMostRects) : std::vector{surface};
    area_ = QRegion();
    for (const QRect& r : rects)
        area_ += r;
    // The records are reset only when recording and stale; parents_ marks every control that has a
    // child, for damage().
    if (recordPainted_ && !known) {
        painted_.assign(order.size() + 1, QRegion());
        shapes_.assign(order.size() + 1, std::nullopt);
        parents_.assign(order.size() + 1, false);
        for (const Control* c : order)
            if (c->parent())
                parents_[c->parent()->order()] = true;
        paintedFor_ = fit.designRect();
    }
    // The area in pixels, counted in long: two 100×50 rectangles give 10000.
    lastArea_ = 0;
    for (const QRect& r : area_)
        lastArea_ += long(r.width()) * r.height();

    // What is painted, bottom first, with the clip of its containers.
    clips_.assign(order.size() + 1, QRect());
    drawn_.clear();
    for (const Control* c : order) {
        // A parent's clip is read from its slot, so it must come earlier in the order; otherwise
        // the slot is still an empty QRect and the child is skipped.
        const QRect clip = c->parent() ? clips_[c->parent()->order()] : design;
        clips_[c->order()] = clip;
        QRegion* painted = recordPainted_ ? &painted_[c->order()] : nullptr;
        const bool painting = c->visible() && !clip.isEmpty() && (!c->parent() || c->parent()->shown());
        if (c->visible() && (c->kind() == ControlKind::PictureBox || c->kind() == ControlKind::Panel))
            clips_[c->order()] = clip & fit.toDevice(Placement::rect(*c));
        if (!painting) {
            // Gone from wherever this paint reaches.
            if (painted && !painted->isEmpty() && area_.intersects(*painted))
                *painted = QRegion();
            continue;
        }
        QRect bounds = clip;
        if (partial || painted) {
            // With recording off the shape is computed afresh and the cache stays as it was.
            QRegion where = recordPainted_ ? shape(*c) : deviceShape(*c);
            if (partial && !area_.intersects(where))
                continue; // untouched: what is on the surface stands
            // Narrowed so the per-rectangle loop below skips this control wherever it cannot show.
            bounds &= where.boundingRect();
            if (painted)
                *painted = std::move(where);
        }
        drawn_.push_back({c, clip, bounds});
    }

    // Painted one rectangle at a time: with a plain rectangle as its clip Qt's
    // raster engine copies pictures row by row, while a clip of many rectangles
    // takes a path that hands long copies to its thread pool, whose wake-ups cost
    // more than they save on a small machine.
    const QRegion whole = area_;
    const QRegion bars = QRegion(surface).subtracted(design);
    const QPixmap* bg = art_.pixmap("background", design.size());
    // Where an opaque picture will cover it, the background is not drawn (nor read).
    QRegion covered;
    for (const Drawn& d : drawn_)
        covered += opaqueCover(*d.control, d.clip);
    for (const QRect& r : rects) {
        area_ = QRegion(r);
        // The letterbox outside the design.
        if (bars.intersects(r)) {
            p.setClipRect(r);
            p.fillRect(r, kBars);
        }
        if (const QRect inside = r & design; !inside.isEmpty()) {
            // Each part lies within r already, so no clip is needed for the background.
            p.setClipping(false);
            for (const QRect& part : QRegion(inside).subtracted(covered)) {
                if (bg)
                    p.drawPixmap(part.topLeft(), *bg, part.translated(-design.topLeft()));
                else
                    p.fillRect(part, kNoBackground);
            }
        }
        // Still bottom-up within each rectangle; area_ holds just this rectangle, which clipTo
        // relies on.
        for (const Drawn& d : drawn_)
            if (d.bounds.intersects(r))
                paintControl(p, *d.control, d.clip);
    }
    // Restored, so that area_ holds the whole painted area again once the paint is done.
    area_ = whole;
    p.setClipping(false);
    fit_ = nullptr;
}

// Example of the first pass: boxes 10×10 at x 0 and x 10 join, since their union (200) adds
// nothing; 100×100 boxes at (0,0) and (200,200) stay apart, since the union (90000) adds 70000,
// more than a limit of 2500.
std::vector<QRect> SceneRenderer::fewRects(const QRegion& region, std::size_t most)
{
    const auto area = [](const QRect& r) { return long(r.width()) * r.height(); };
    const auto added = [&](const QRect& a, const QRect& b) { return area(a | b) - area(a) - area(b); };
    // First the slices a region is kept in, and boxes next to each other, join
    // wherever that adds little.
    std::vector<QRect> rects;
    for (const QRect& r : region) {
        auto near = std::find_if(rects.begin(), rects.end(), [&](const QRect& k) {
            return added(k, r) <= std::max(256L, (area(k) + area(r)) / 8);
        });
        if (near != rects.end())
            *near |= r;
        else
            rects.push_back(r);
    }
    // Then the two whose joined box adds the least, until few enough are left.
    while (rects.size() > most) {
        std::size_t a = 0, b = 1;
        long least = -1;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (const long cost = added(rects[i], rects[j]); least < 0 || cost < least) {
                    least = cost;
                    a = i;
                    b = j;
                }
        rects[a] |= rects[b];
        rects.erase(rects.begin() + long(b));
    }
    return rects;
}

// Grown by kMargin on each side; an empty extent gives an empty rectangle, so there is nothing to
// repaint.
QRect SceneRenderer::deviceExtent(const Control& c)
{
    const QRectF e = extent(c);
    return e.isEmpty() ? QRect() : fit_->toDevice(e).adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

// Cached per order until damage() resets it; it needs fit_ to be set.
const QRegion& SceneRenderer::shape(const Control& c)
{
    auto& known = shapes_[c.order()];
    if (!known)
        known = deviceShape(c);
    return *known;
}

QRegion SceneRenderer::deviceShape(const Control& c)
{
    if (c.kind() != ControlKind::Line)
        return deviceExtent(c);
    // A slanting line's box is mostly not line: a chain of small boxes covers it.
    const QRect box = deviceExtent(c);
    const QLineF l(fit_->toDevice(Placement::line(c).p1()), fit_->toDevice(Placement::line(c).p2()));
    const double reach = c.style().points / 2 * fit_->scale() + kMargin;
    const int pieces = std::max(1, int(std::ceil(l.length() / std::max(32.0, 4 * reach))));
    // Level and upright lines fill their box, so the box itself is their shape.
    if (pieces == 1 || l.dx() == 0 || l.dy() == 0)
        return box;
    QRegion chain;
    for (int i = 0; i < pieces; ++i) {
        const QRectF piece = QRectF(l.pointAt(double(i) / pieces), l.pointAt(double(i + 1) / pieces)).normalized();
        chain += piece.adjusted(-reach, -reach, reach, reach).toAlignedRect() & box;
    }
    return chain;
}

// Called after a control has changed: the region it last painted plus its new shape while it is
// shown. Unknown records, or a control beyond them, give the whole surface. painted_ itself is
// updated only by the next paint.
QRegion SceneRenderer::damage(const Control& c, const ViewFit& fit)
{
    const QRect surface(QPoint(0, 0), fit.surface());
    if (paintedFor_ != fit.designRect() || c.order() + 1 >= int(painted_.size()))
        return surface;
    QRegion r = painted_[c.order()];
    if (parents_[c.order()]) // its children may have moved with it
        std::fill(shapes_.begin(), shapes_.end(), std::nullopt);
    shapes_[c.order()].reset();
    if (c.shown()) {
        // shape() maps through fit_, which is otherwise set only during a paint.
        fit_ = &fit;
        r += shape(c);
        fit_ = nullptr;
    }
    return r.intersected(surface);
}

void SceneRenderer::labelBox(const Control& c, QRectF& box, int& flags)
{
    flags = alignFlags(c.style().align) | Qt::AlignTop;
    // Auto-sized text grows to the right from its left edge, so the box is widened to the design's
    // width and left-aligned.
    if (c.style().autoSize && !c.style().shrinkToFit) {
        box.setWidth(Placement::kDesignWidth); // grows to the right to fit its text
        flags = (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    }
}

// Measured in design units, as paintText scales the painter. Example: text 120 wide in an 80-wide
// box at pixel size 12 shrinks to 12*80/120 = 8.
QFont SceneRenderer::textFont(const Control& c, const QRectF& box, const QString& text)
{
    QFont font = fonts_.font(c.style());
    if (c.style().shrinkToFit) {
        const double wide = QFontMetricsF(font).horizontalAdvance(text);
        if (wide > box.width() && wide > 0)
            font.setPixelSize(std::max(1, int(font.pixelSize() * box.width() / wide)));
    }
    return font;
}

QRectF SceneRenderer::textExtent(const Control& c, QRectF box, int flags)
{
    if (c.text().empty())
        return {};
    const QString text = QString::fromStdString(c.text());
    const QFontMetricsF metrics(textFont(c, box, text));
    // Text that overflows its box still counts toward the extent.
    return metrics.boundingRect(box, flags, text) | box;
}

// Asked of the art library once per picture id and kept for later calls.
QSizeF SceneRenderer::naturalSize(const std::string& id)
{
    const auto it = natural_.find(id);
    if (it != natural_.end())
        return it->second;
    return natural_.emplace(id, art_.naturalSize(id)).first->second;
}

// The part of the design a control can mark, in design coordinates. It is cut by each picture-box
// or panel ancestor and by the design's bounds.
QRectF SceneRenderer::extent(const Control& c)
{
    const QRectF design = Placement::rect(c);
    QRectF r = design;
    switch (c.kind()) {
    case ControlKind::Hidden:
        return {};
    case ControlKind::Line: {
        const QLineF l = Placement::line(c);
        const double half = c.style().points / 2;
        r = QRectF(l.p1(), l.p2()).normalized().adjusted(-half, -half, half, half);
        break;
    }
    case ControlKind::Label: {
        QRectF box = design;
        int flags = 0;
        labelBox(c, box, flags);
        r |= textExtent(c, box, flags);
        break;
    }
    case ControlKind::Panel:
        r |= textExtent(c, design.adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap);
        break;
    case ControlKind::Button:
        r |= textExtent(c, design, Qt::AlignCenter | Qt::TextWordWrap);
        break;
    default: {
        const PictureRef& pic = c.picture();
        // An unstretched image is drawn at its picture's own size, whatever its place's size.
        if (c.kind() == ControlKind::Image && !c.stretch() && !pic.empty() && !StripPicture::isStrip(pic))
            r.setSize(naturalSize(pic.id()));
        break;
    }
    }
    for (const Control* a = c.parent(); a; a = a->parent())
        if (a->kind() == ControlKind::PictureBox || a->kind() == ControlKind::Panel)
            r &= Placement::rect(*a);
    return r & QRectF(0, 0, Placement::kDesignWidth, Placement::kDesignHeight);
}

std::vector<ArtLibrary::Want> SceneRenderer::missing(const ViewFit& fit)
{
    std::vector<ArtLibrary::Want> wanted;
    // The painter draws onto a 1×1 image; only the art library's notes of what it lacks are
    // wanted.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter p(&scratch);
    art_.noteMissingIn(&wanted);
    art_.setScale(fit.scale());
    recordPainted_ = false;
    paintAll(p, fit);
    recordPainted_ = true;
    // The scale of the shown paint is put back, so later paints ask for their own pictures.
    art_.setScale(scale_);
    art_.noteMissingIn(nullptr);
    return wanted;
}

std::vector<ArtLibrary::Want> SceneRenderer::reelSymbols(const ViewFit& fit)
{
    // One cell size covering a square of kCellPixels, used for the filler and for each symbol from
    // Symbol1 to Bell.
    const QSize cell = fit.sizeCovering(QSizeF(StripPicture::kCellPixels, StripPicture::kCellPixels));
    std::vector<ArtLibrary::Want> wanted{{"filler", cell, fit.scale()}};
    for (int s = Symbol1; s <= Bell; ++s)
        wanted.push_back({StripPicture::symbolId(s), cell, fit.scale()});
    return wanted;
}

void SceneRenderer::paintControl(QPainter& p, const Control& c, const QRect& clip)
{
    if (c.kind() == ControlKind::Hidden)
        return;
    if (c.kind() == ControlKind::Line) {
        // An empty place never lies inside the reach, so a line is always clipped.
        clipTo(p, clip, QRect());
        paintLine(p, c, clip & area_.boundingRect());
        return;
    }
    const QRectF design = Placement::rect(c);
    QRect where = fit_->toDevice(design);
    const PictureRef& pic = c.picture();
    if (c.kind() == ControlKind::Image && !c.stretch() && !pic.empty() && !StripPicture::isStrip(pic)) {
        const QSizeF natural = art_.naturalSize(pic.id());
        where.setSize(fit_->toDevice(QRectF(design.topLeft(), natural)).size());
    }
    if (!clip.intersects(where))
        return;
    clipTo(p, clip, where);

    switch (c.kind()) {
    case ControlKind::Label:
        paintText(p, c, design, 0);
        break;
    case ControlKind::Panel:
        paintPicture(p, pic.id(), where);
        paintText(p, c, design.adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap);
        break;
    case ControlKind::Button:
        paintPicture(p, pic.id(), where);
        paintText(p, c, design, Qt::AlignCenter | Qt::TextWordWrap);
        break;
    default:
        if (StripPicture::isStrip(pic)) {
            paintStrip(p, c, design, clip & where);
        } else {
            paintPicture(p, pic.id(), where);
            if (pic.overlay > 0)
                paintPicture(p, pic.overlayId(), where);
        }
        break;
    }
}

// The device rectangle an opaque picture fills within its clip, where the background need not be
// drawn. It is empty unless a picture exists at exactly its place's size and has no alpha.
QRect SceneRenderer::opaqueCover(const Control& c, const QRect& clip)
{
    // As paintControl draws it: a picture of its place's size, with no alpha,
    // drawn whole at its place, before any text or overlay.
    const ControlKind kind = c.kind();
    if (kind == ControlKind::Hidden || kind == ControlKind::Line || kind == ControlKind::Label ||
        (kind == ControlKind::Image && !c.stretch()))
        return {};
    const PictureRef& pic = c.picture();
    if (pic.empty() || StripPicture::isStrip(pic))
        return {};
    const QRect where = fit_->toDevice(Placement::rect(c));
    const QPixmap* pm = art_.pixmap(pic.id(), where.size());
    if (!pm || pm->hasAlphaChannel() || pm->size() != where.size())
        return {};
    return where & clip;
}

void SceneRenderer::clipTo(QPainter& p, const QRect& clip, const QRect& where)
{
    const QRect reach = clip & area_.boundingRect(); // area_ is one rectangle here
    // When the whole drawing lies inside the reach, clipping is turned off rather than set.
    if (!where.isEmpty() && reach.contains(where))
        p.setClipping(false);
    else
        p.setClipRect(reach);
}

void SceneRenderer::paintPicture(QPainter& p, const std::string& id, const QRect& where)
{
    if (const QPixmap* pm = art_.pixmap(id, where.size()))
        p.drawPixmap(where.topLeft(), *pm);
}

void SceneRenderer::paintStrip(QPainter& p, const Control& c, const QRectF& design, const QRect& visible)
{
    const double k = fit_->scale();
    const QSize cell = fit_->sizeCovering(QSizeF(design.width(), StripPicture::kCellPixels));
    const double top = fit_->toDevice(design.topLeft()).y();
    const int left = int(std::lround(fit_->toDevice(design.topLeft()).x()));
    const double step = StripPicture::kCellPixels * k;
    // Only the cells in the visible rows are drawn. Example: with the design top at device 100, a
    // step of 50 and visible rows 160 to 259, j runs from floor(60/50)=1 to floor(159/50)=3, so
    // cells 2 to 4 are drawn.
    const int first = std::max(0, int(std::floor((visible.top() - top) / step)));
    const int last = std::min(StripPicture::kCells - 1, int(std::floor((visible.bottom() - top) / step)));
    for (int j = first; j <= last; ++j)
        if (const QPixmap* pm = art_.pixmap(StripPicture::cellId(c.picture(), j + 1), cell))
            p.drawPixmap(left, int(std::lround(top + j * step)), *pm);
}

void SceneRenderer::paintText(QPainter& p, const Control& c, const QRectF& design, int flags)
{
    if (c.text().empty())
        return;
    QRectF box = design;
    if (c.kind() == ControlKind::Label)
        labelBox(c, box, flags);
    const QString text = QString::fromStdString(c.text());
    // The text is laid out in design coordinates under a scaled painter; restore() keeps that
    // transform from reaching the next control.
    p.save();
    p.translate(fit_->toDevice(QPointF(0, 0)));
    p.scale(fit_->scale(), fit_->scale());
    p.setFont(textFont(c, box, text));
    p.setPen(QColor::fromRgb(c.style().colour));
    p.drawText(box, flags, text);
    p.restore();
}

void SceneRenderer::paintLine(QPainter& p, const Control& c, const QRect& reach)
{
    const QLineF design = Placement::line(c);
    QLineF l(fit_->toDevice(design.p1()), fit_->toDevice(design.p2()));
    const double width = c.style().points * fit_->scale();
    // Only the part of the line that can show is drawn: the ends it is cut at lie
    // so far outside that their rounding cannot show either.
    const QRectF box = QRectF(reach).adjusted(-width, -width, width, width);
    double t0 = 0, t1 = 1;
    const double d[2] = {l.dx(), l.dy()};
    const double from[2] = {l.x1(), l.y1()};
    const double lo[2] = {box.left(), box.top()}, hi[2] = {box.right(), box.bottom()};
    for (int axis = 0; axis < 2; ++axis) {
        // A line parallel to this axis is drawn only if its start lies within the box on it.
        if (d[axis] == 0) {
            if (from[axis] < lo[axis] || from[axis] > hi[axis])
                return;
            continue;
        }
        // Example: x from 0 to 100 against a box from 20 to 50 gives t from 0.2 to 0.5.
        double a = (lo[axis] - from[axis]) / d[axis], b = (hi[axis] - from[axis]) / d[axis];
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    // The ranges on the two axes do not overlap, so the line misses the box.
    if (t0 > t1)
        return;
    l = QLineF(l.pointAt(t0), l.pointAt(t1));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgb(c.colour()), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(l);
    p.restore();
}

} // namespace zandor
