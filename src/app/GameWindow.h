#pragma once
// The main game window on screen: paints the game's controls, scaled from the
// 800 by 600 design to any size with its aspect kept, and forwards the mouse
// and the keyboard to the game. It holds no rule of the game. It repaints only
// where something changed: the places the changed controls covered and cover now.
#include "AppFonts.h"
#include "ArtLibrary.h"
#include "PointerRouter.h"
#include "SceneRenderer.h"
#include "SchedulerPump.h"
#include "access/AccessBridge.h"
#include "access/FocusRing.h"
#include "window/MainWindow.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace zandor {

class GameWindow : public QWidget {
public:
    // artFolder holds the SVG sheets (the program's own art by default), and
    // prerendered the pictures rendered ahead (ArtLibrary).
    explicit GameWindow(MainWindow& game, const QString& artFolder = QStringLiteral(":/art"),
                        const QString& prerendered = QStringLiteral(":/prerendered"));
    ~GameWindow() override;

    // Renders the artwork the next paint of a surface of that many device pixels
    // (the window's own by default) needs. For the window's own surface it also
    // lays out its texts once, which loads the fonts and their glyphs: done
    // before the window is shown, its first paint then only puts pictures and
    // glyphs together, as the window appears.
    void renderAhead(QSize surface = {});
    // Makes the pictures a paint of a surface of that many device pixels needs,
    // one at a time while the window is idle: the window is likely to take that
    // size next (the large mode). forgetAhead() lets go of those not used by then.
    void renderAheadLater(QSize surface);
    void forgetAhead();
    // Paints the window onto a surface of that many device pixels, or only the
    // area of it when one is given; the painter draws in device pixels. With a
    // limit, the design grows no larger than that (ViewFit).
    void paintSurface(QPainter& p, QSize deviceSize, QSize limit = {}, const QRegion& area = QRegion());
    // The most device pixels the screens can show of the window: the window is
    // never made larger, and nothing is painted or rendered beyond it.
    QSize viewLimit() const;
    // What has changed since it was last asked, in device pixels of a surface of
    // that size (the window's own by default), and forgets it: the area a paint
    // of that surface must cover.
    QRegion takeChanges(QSize deviceSize = {});
    // Paints what changed at once (an animation frame).
    void repaintChanges();
    // Device pixels covered by the last paint.
    long lastPaintArea() const { return renderer_.lastPaintArea(); }
    // The window painted into an image of its own size at the given pixel ratio.
    QImage grabDesign(double devicePixelRatio);
    // Called after every paint with the number of paints so far.
    std::function<void(long)> onPainted;
    // A right-click on the window where no control takes a press, at a place on
    // the screen (the window's context menu).
    std::function<void(QPoint globalPos)> onContextMenu;
    // A key of the window itself (F11, Esc), seen before the game's keys; true
    // when it was taken.
    std::function<bool(int qtKey)> onWindowKey;

    // Where the design lies in the window, in the window's own coordinates.
    QRectF designArea() const;
    // The fonts the window draws with, for the game's other windows.
    AppFonts& fonts() { return fonts_; }
    // The pictures it holds (for measuring its memory).
    const ArtLibrary& art() const { return art_; }
    ArtLibrary& art() { return art_; }
    // Something called into the game from outside this window (another window
    // of the game): timers and caption may have changed.
    void modelChanged() { afterGameCall(); }
    // Player input for the game, from this window or another of the game's: it
    // runs now, or once the handler that waits has let pending events run.
    void toGame(std::function<void()> input);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    // The Menu key and Shift+F10 open the context menu, at the focus ring.
    void contextMenuEvent(QContextMenuEvent*) override;
    void openMenuByKey();
    void resizeEvent(QResizeEvent*) override;
    bool event(QEvent*) override;

private:
    // Called whenever something visible changed: repaints its place at most once a
    // refresh.
    void changed(const Control& c);
    QRegion toWidget(const QRegion& device) const;
    // After every call into the game: its timers and caption may have changed.
    void afterGameCall();
    void syncTitle();
    // The focus ring moved, appeared or went: the places it was and is drawn repaint.
    void ringMoved();
    QPointF toDesign(QPointF widgetPoint) const;
    QSize deviceSize() const;
    // How the design lies in the window as it is painted now.
    ViewFit fit() const { return ViewFit(deviceSize(), viewLimit()); }
    // Shrinks the window when something outside made it larger than the screens
    // (a window manager should not; an X client can): its paint surface would
    // take gigabytes. (Qt may then go on seeing the window at the size it was
    // shrunk to while the X window is resized again; it paints no more than that.)
    void keepWithinScreens();
    static int buttonCode(Qt::MouseButton b);

    MainWindow& game_;
    ArtLibrary art_;
    AppFonts fonts_;
    SceneRenderer renderer_;
    PointerRouter router_;
    SchedulerPump pump_;
    FocusRing ring_;
    AccessBridge access_;
    QRect ringAt_; // device pixels of the ring as last painted
    QTimer repaint_;
    QTimer release_; // lets go of the parsed artwork once painting has settled
    QTimer later_;   // renders the pictures of `wanted_`, one each time the window is idle
    QTimer pages_;   // gives back the pages of the pictures and fonts not drawn for a while
    std::vector<ArtLibrary::Want> wanted_;
    QElapsedTimer sincePaint_;
    QRegion changes_; // device pixels of the window's surface
    long paints_ = 0;
    double symbolsAt_ = 0; // scale all reel symbols were last asked for at
    bool forgetAhead_ = false; // after the next paint, only its own scale's pictures are kept
};

} // namespace zandor
