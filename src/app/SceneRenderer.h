#pragma once
// Paints the main window's controls as they stand: the background picture, the
// lines on the window surface, then every shown control bottom first, each
// clipped to the containers around it. Pictures come from the artwork rendered
// at the size they are shown at; text is drawn in the font of its style.
#include "AppFonts.h"
#include "ArtLibrary.h"
#include "Stacking.h"
#include "ViewFit.h"

#include <QPainter>

#include <vector>

namespace zandor {

class SceneRenderer {
public:
    SceneRenderer(ControlTree& tree, ArtLibrary& art, AppFonts& fonts);

    // Paints the whole window. The painter draws in device pixels of a surface of
    // the fit's size.
    void paint(QPainter& p, const ViewFit& fit);
    // The pictures a paint at this fit needs that are not rendered yet (a fit of
    // another scale keeps the pictures of this one).
    std::vector<ArtLibrary::Want> missing(const ViewFit& fit);
    // Every symbol a reel cell can show, at the size the fit shows cells.
    static std::vector<ArtLibrary::Want> reelSymbols(const ViewFit& fit);

private:
    void paintAll(QPainter& p, const ViewFit& fit);
    void paintControl(QPainter& p, const Control& c, const QRect& clip);
    void paintPicture(QPainter& p, const std::string& id, const QRect& where);
    void paintStrip(QPainter& p, const Control& c, const QRectF& design, const QRect& clip);
    void paintText(QPainter& p, const Control& c, const QRectF& design, int flags);
    void paintLine(QPainter& p, const Control& c);

    ArtLibrary& art_;
    AppFonts& fonts_;
    Stacking stacking_;
    const ViewFit* fit_ = nullptr;
    double scale_ = 0;         // scale the rendered pictures were made for
    std::vector<QRect> clips_; // by control order: the area its children may paint
};

} // namespace zandor
