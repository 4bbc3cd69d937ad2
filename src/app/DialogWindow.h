#pragma once
// Another window of the game (the pay table, the about window) on screen: a
// top-level window over the main one that draws its model's controls from the
// artwork, at the main window's scale and crisp at any pixel ratio, and hands
// the mouse, Enter and Esc and its close box to the model. While it is shown
// the other windows of the program take no input (the model disables the main
// window as well); showing it never waits for it to close. It is built each
// time its model is opened and deleted when the model unloads it.
#include "AppFonts.h"
#include "ArtLibrary.h"
#include "access/DialogAccess.h"
#include "access/FocusRing.h"
#include "core/ControlTree.h"
#include "core/FocusChain.h"

#include <QWidget>

#include <functional>
#include <string>

namespace zandor {

class DialogWindow : public QWidget {
public:
    // What the window shows and whom it tells. Places of the controls and of the
    // window are in twips (15 to a pixel of the design).
    struct Model {
        ControlTree* tree = nullptr;
        const std::string* caption = nullptr;
        const Place* place = nullptr; // the window's corner on the screen and the size of its inside
        std::function<void()> queryUnload;
        std::function<void(int keyCode)> keyPress; // Enter comes as 13, Esc as 27; may be empty
    };

    // The artwork and fonts are shared by the windows and outlive them.
    DialogWindow(Model model, ArtLibrary& art, AppFonts& fonts, QWidget* owner);
    ~DialogWindow() override;

    // Takes the caption, size and place from the model: the window is drawn
    // zoom times its designed size, at its place on the owner's screen.
    void layoutFromModel(double zoom);
    // The window painted into an image of its own size at the given pixel ratio.
    QImage grab(double devicePixelRatio);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool event(QEvent*) override;

private:
    void paintSurface(QPainter& p, double scale);
    void paintControl(QPainter& p, const Control& c, double scale);
    void paintText(QPainter& p, const Control& c, const QRectF& box, double scale, bool pressed);
    // The control's rectangle in pixels of the design.
    static QRectF rectOf(const Control& c);
    Control* controlAt(QPointF designPoint);
    QPointF toDesign(QPointF widgetPoint) const { return widgetPoint / zoom_; }
    bool pressedLook(const Control& c) const;

    Model model_;
    ArtLibrary& art_;
    AppFonts& fonts_;
    double zoom_ = 1;
    Control* captured_ = nullptr;
    bool capturedInside_ = false;
    // Tab walks the window's buttons in the order they were made.
    FocusChain focus_;
    FocusRing ring_;
    DialogAccess access_;
};

} // namespace zandor
