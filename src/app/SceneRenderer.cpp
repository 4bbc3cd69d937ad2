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

void SceneRenderer::paint(QPainter& p, const ViewFit& fit)
{
    art_.setScale(fit.scale());
    paintAll(p, fit);
    if (fit.scale() != scale_) {
        // Pictures made for another size are of no more use (those made ahead for
        // this one have just been used).
        if (scale_ != 0)
            art_.dropRenderedExcept(fit.scale());
        scale_ = fit.scale();
    }
}

void SceneRenderer::paintAll(QPainter& p, const ViewFit& fit)
{
    fit_ = &fit;
    const QRect design = fit.designRect();
    const QRect surface(QPoint(0, 0), fit.surface());
    if (design != surface) {
        p.setClipRegion(QRegion(surface).subtracted(design));
        p.fillRect(surface, kBars);
        p.setClipping(false);
    }
    if (const QPixmap* bg = art_.pixmap("background", design.size()))
        p.drawPixmap(design.topLeft(), *bg);
    else
        p.fillRect(design, kNoBackground);

    const auto& order = stacking_.bottomUp();
    clips_.assign(order.size() + 1, QRect());
    for (const Control* c : order) {
        const QRect clip = c->parent() ? clips_[c->parent()->order()] : design;
        clips_[c->order()] = clip;
        if (!c->visible() || clip.isEmpty())
            continue;
        if (c->kind() == ControlKind::PictureBox || c->kind() == ControlKind::Panel)
            clips_[c->order()] = clip & fit.toDevice(Placement::rect(*c));
        if (c->parent() && !c->parent()->shown())
            continue;
        paintControl(p, *c, clip);
    }
    p.setClipping(false);
    fit_ = nullptr;
}

std::vector<ArtLibrary::Want> SceneRenderer::missing(const ViewFit& fit)
{
    std::vector<ArtLibrary::Want> wanted;
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter p(&scratch);
    art_.noteMissingIn(&wanted);
    art_.setScale(fit.scale());
    paintAll(p, fit);
    art_.setScale(scale_);
    art_.noteMissingIn(nullptr);
    return wanted;
}

std::vector<ArtLibrary::Want> SceneRenderer::reelSymbols(const ViewFit& fit)
{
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
        p.setClipRect(clip);
        paintLine(p, c);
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
    if (clip.contains(where))
        p.setClipping(false);
    else
        p.setClipRect(clip);

    switch (c.kind()) {
    case ControlKind::Label:
        paintText(p, c, design, alignFlags(c.style().align) | Qt::AlignTop);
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
    const TextStyle& style = c.style();
    QRectF box = design;
    if (style.autoSize && c.kind() == ControlKind::Label && !style.shrinkToFit) {
        box.setWidth(Placement::kDesignWidth); // grows to the right to fit its text
        flags = (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    }
    const QString text = QString::fromStdString(c.text());
    QFont font = fonts_.font(style);
    if (style.shrinkToFit) {
        const double wide = QFontMetricsF(font).horizontalAdvance(text);
        if (wide > box.width() && wide > 0)
            font.setPixelSize(std::max(1, int(font.pixelSize() * box.width() / wide)));
    }
    p.save();
    p.translate(fit_->toDevice(QPointF(0, 0)));
    p.scale(fit_->scale(), fit_->scale());
    p.setFont(font);
    p.setPen(QColor::fromRgb(style.colour));
    p.drawText(box, flags, text);
    p.restore();
}

void SceneRenderer::paintLine(QPainter& p, const Control& c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(fit_->toDevice(QPointF(0, 0)));
    p.scale(fit_->scale(), fit_->scale());
    p.setPen(QPen(QColor::fromRgb(c.colour()), c.style().points, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(Placement::line(c));
    p.restore();
}

} // namespace zandor
