#pragma once
// Paints the main window's controls as they stand: the background picture, the
// lines on the window surface, then every shown control bottom first, each
// clipped to the containers around it. Pictures come from the artwork rendered
// at the size they are shown at; text is drawn in the font of its style. A paint
// may cover only part of the surface: the places of the controls that changed
// since the last paint, which the renderer works out from what each control
// painted last time and where it paints now.
#include "AppFonts.h"
#include "ArtLibrary.h"
#include "Stacking.h"
#include "ViewFit.h"

#include <QPainter>

#include <optional>
#include <unordered_map>
#include <vector>

namespace zandor {

class SceneRenderer {
public:
    SceneRenderer(ControlTree& tree, ArtLibrary& art, AppFonts& fonts);

    // Paints the window, or only the area (device pixels) when one is given. The
    // painter draws in device pixels of a surface of the fit's size.
    void paint(QPainter& p, const ViewFit& fit, const QRegion& area = QRegion());
    // The place (device pixels) a change of the control needs painted again: where
    // it was painted last and where it paints now.
    QRegion damage(const Control& c, const ViewFit& fit);
    // The part of the design (its pixels) the control paints when shown: picture,
    // text or line, cut to the containers around it and to the window.
    QRectF extent(const Control& c);
    // Device pixels covered by the last paint.
    long lastPaintArea() const { return lastArea_; }
    // The pictures a paint at this fit needs that are not rendered yet (a fit of
    // another scale keeps the pictures of this one).
    std::vector<ArtLibrary::Want> missing(const ViewFit& fit);
    // Every symbol a reel cell can show, at the size the fit shows cells.
    static std::vector<ArtLibrary::Want> reelSymbols(const ViewFit& fit);

private:
    void paintAll(QPainter& p, const ViewFit& fit, const QRegion& area = QRegion());
    void paintControl(QPainter& p, const Control& c, const QRect& clip);
    // Clips the painter to clip (and to the area of a partial paint).
    void clipTo(QPainter& p, const QRect& clip, const QRect& where);
    QRectF textExtent(const Control& c, QRectF box, int flags);
    // The font a text is drawn in within its box (smaller when it must shrink to fit).
    QFont textFont(const Control& c, const QRectF& box, const QString& text);
    // The extent on the surface of the paint under way, with a margin.
    QRect deviceExtent(const Control& c);
    // The same as a region: a slanting line as a chain of small boxes along it.
    QRegion deviceShape(const Control& c);
    // deviceShape, kept from one paint to the next until the control changes.
    const QRegion& shape(const Control& c);
    // A few rectangles covering the region (some more than it, none less).
    static std::vector<QRect> fewRects(const QRegion& region, std::size_t most);
    // The box and flags a label's text is laid out in.
    static void labelBox(const Control& c, QRectF& box, int& flags);
    QSizeF naturalSize(const std::string& id);
    void paintPicture(QPainter& p, const std::string& id, const QRect& where);
    // The device pixels a control's picture covers whole with opaque pixels as it
    // is painted (nothing under them shows), or an empty rectangle.
    QRect opaqueCover(const Control& c, const QRect& clip);
    void paintStrip(QPainter& p, const Control& c, const QRectF& design, const QRect& clip);
    void paintText(QPainter& p, const Control& c, const QRectF& design, int flags);
    // reach: the device pixels the line may show in.
    void paintLine(QPainter& p, const Control& c, const QRect& reach);

    ArtLibrary& art_;
    AppFonts& fonts_;
    Stacking stacking_;
    const ViewFit* fit_ = nullptr;
    double scale_ = 0;         // scale the rendered pictures were made for
    std::vector<QRect> clips_; // by control order: the area its children may paint
    struct Drawn {
        const Control* control;
        QRect clip;   // of its containers
        QRect bounds; // where it paints within that
    };
    std::vector<Drawn> drawn_; // what the paint under way draws, bottom first
    std::vector<QRegion> painted_; // by control order: where it was painted last
    std::vector<std::optional<QRegion>> shapes_; // by control order: its shape, once worked out
    std::vector<bool> parents_;                  // by control order: it contains others
    QRect paintedFor_;           // where the design lay when painted_ and shapes_ were made
    bool recordPainted_ = true;
    QRegion area_;               // device pixels the paint under way reaches
    long lastArea_ = 0;
    std::unordered_map<std::string, QSizeF> natural_;
};

} // namespace zandor
