#include "GameWindow.h"

#include "FirstFrame.h"
#include "Placement.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <malloc.h>

namespace zandor {

namespace {
constexpr int kPagesKeptMs = 2000; // how long pages not drawn are kept
} // namespace

GameWindow::GameWindow(MainWindow& game, const QString& artFolder, const QString& prerendered)
    : game_(game), art_(artFolder, prerendered), renderer_(game.tree, art_, fonts_), router_(game.tree), pump_(game.svc.scheduler),
      ring_(game.focus, [this](const Control& c) { return fit().toDevice(Placement::rect(c)); },
            [this] { return fit().scale(); }),
      access_(*this, game)
{
    syncTitle();
    resize(800, 600);
    setMinimumSize(200, 150);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::StrongFocus);
    repaint_.setSingleShot(true);
    repaint_.setTimerType(Qt::PreciseTimer);
    connect(&repaint_, &QTimer::timeout, this, [this] { update(toWidget(takeChanges())); });
    release_.setSingleShot(true);
    release_.setInterval(1000);
    connect(&release_, &QTimer::timeout, this, [this] { art_.releaseSheets(); });
    later_.setSingleShot(true);
    connect(&later_, &QTimer::timeout, this, [this] {
        if (wanted_.empty())
            return;
        const ArtLibrary::Want& want = wanted_.back();
        const double scale = art_.scale();
        if (want.scale > 0)
            art_.setScale(want.scale);
        art_.pixmap(want.id, want.size);
        art_.setScale(scale);
        wanted_.pop_back();
        if (!wanted_.empty())
            later_.start();
        else
            release_.start();
    });
    // Every few seconds after a paint, the pages of the pictures rendered ahead
    // that were not drawn since the last time, and of the font files, go back to
    // the system (read in again, from its cache, when drawn); once no picture
    // still holds its pages, so does the heap's free memory.
    pages_.setSingleShot(true);
    pages_.setInterval(kPagesKeptMs);
    connect(&pages_, &QTimer::timeout, this, [this] {
        fonts_.releasePages();
        if (art_.releaseUndrawn())
            pages_.start();
        else
            malloc_trim(0);
    });
    game_.tree.onChange = [this](const Control& c) { changed(c); };
    access_.onFocusMoved = [this] { ringMoved(); };
    pump_.arm();
}

GameWindow::~GameWindow()
{
    game_.tree.onChange = nullptr;
    // Its dialogs (the options window) are its children and call back into it
    // as they close: they go now, while it is still whole, rather than with
    // its QWidget part once its own members are gone.
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

void GameWindow::afterGameCall()
{
    pump_.arm();
    syncTitle();
}

void GameWindow::syncTitle()
{
    const QString title = QString::fromStdString(game_.caption);
    if (title != windowTitle())
        setWindowTitle(title);
}

void GameWindow::changed(const Control& c)
{
    changes_ += renderer_.damage(c, fit());
    if (!ringAt_.isEmpty() || game_.focus.ringShown())
        changes_ += QRegion(ringAt_) + ring_.place();
    access_.changed(c);
    if (repaint_.isActive())
        return;
    const qint64 since = sincePaint_.isValid() ? sincePaint_.elapsed() : 1000;
    repaint_.start(int(qMax<qint64>(0, 16 - since)));
}

QRegion GameWindow::takeChanges(QSize surface)
{
    const QSize own = deviceSize();
    QRegion changes = surface.isEmpty() || surface == own ? changes_ : QRegion(QRect(QPoint(0, 0), surface));
    changes_ = QRegion();
    return changes;
}

QRegion GameWindow::toWidget(const QRegion& device) const
{
    const double dpr = devicePixelRatioF();
    if (dpr == 1)
        return device;
    QRegion widget;
    for (const QRect& r : device)
        widget += QRectF(r.x() / dpr, r.y() / dpr, r.width() / dpr, r.height() / dpr).toAlignedRect();
    return widget;
}

void GameWindow::repaintChanges()
{
    const QRegion changes = takeChanges();
    if (!changes.isEmpty())
        repaint(toWidget(changes));
}

void GameWindow::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const double dpr = devicePixelRatioF();
    p.scale(1 / dpr, 1 / dpr); // draw in device pixels
    QRegion area;
    for (const QRect& r : e->region())
        area += QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toAlignedRect();
    paintSurface(p, deviceSize(), viewLimit(), area);
    ring_.paint(p);
    ringAt_ = ring_.place();
    p.end();
    if (forgetAhead_) {
        forgetAhead_ = false;
        art_.dropRenderedExcept(ViewFit(deviceSize()).scale());
    }
    sincePaint_.start();
    if (changes_.isEmpty())
        repaint_.stop(); // a paint the system asked for leaves the changes their own
    syncTitle();
    if (art_.holdsSheets() && wanted_.empty())
        release_.start();
    if (!pages_.isActive())
        pages_.start();
    ++paints_;
    if (paints_ == 1)
        FirstFrame::dropBackground(*this);
    if (onPainted)
        onPainted(paints_);
}

QSize GameWindow::deviceSize() const
{
    const double dpr = devicePixelRatioF();
    return QSize(qRound(width() * dpr), qRound(height() * dpr));
}

QSize GameWindow::viewLimit() const
{
    const QScreen* s = screen();
    if (!s)
        return {};
    const double dpr = devicePixelRatioF();
    const QSize all = s->virtualSize(); // every screen beside this one too
    return QSize(qRound(all.width() * dpr), qRound(all.height() * dpr));
}

void GameWindow::keepWithinScreens()
{
    const QScreen* s = screen();
    if (!s)
        return;
    const QSize most = s->virtualSize();
    if (width() > most.width() || height() > most.height())
        resize(size().boundedTo(most));
}

void GameWindow::resizeEvent(QResizeEvent* e)
{
    keepWithinScreens();
    QWidget::resizeEvent(e);
}

void GameWindow::renderAhead(QSize surface)
{
    for (const ArtLibrary::Want& w : renderer_.missing(surface.isEmpty() ? fit() : ViewFit(surface)))
        art_.pixmap(w.id, w.size);
    if (surface.isEmpty()) {
        // The whole scene painted once where nothing shows, in the window's
        // format: the fonts, the text layouts and the glyph caches are made now.
        QImage scratch(deviceSize(), QImage::Format_RGB32);
        QPainter p(&scratch);
        renderer_.paint(p, fit());
        p.end();
        // The native window made too (not shown yet): showing it then only maps
        // it, and it appears with that picture as its background.
        ensurePolished();
        create();
        FirstFrame::showAsBackground(*this, scratch);
    }
}

void GameWindow::renderAheadLater(QSize surface)
{
    const ViewFit fit(surface);
    if (fit.scale() == ViewFit(deviceSize()).scale())
        return;
    std::vector<ArtLibrary::Want> more = renderer_.missing(fit);
    // Rendered from the back: the reel symbols still wanted come first.
    wanted_.insert(wanted_.begin(), more.begin(), more.end());
    later_.start();
}

void GameWindow::forgetAhead()
{
    const double now = ViewFit(deviceSize()).scale();
    std::erase_if(wanted_, [now](const ArtLibrary::Want& w) { return w.scale > 0 && w.scale != now; });
    forgetAhead_ = true;
    update();
}

void GameWindow::paintSurface(QPainter& p, QSize surface, QSize limit, const QRegion& area)
{
    const ViewFit fit(surface, limit);
    renderer_.paint(p, fit, area);
    if (fit.scale() != symbolsAt_) {
        // Every symbol a spin can bring, made while the player looks at the window.
        symbolsAt_ = fit.scale();
        wanted_ = SceneRenderer::reelSymbols(fit);
        later_.start();
    }
}

QImage GameWindow::grabDesign(double dpr)
{
    QImage image(size() * dpr, QImage::Format_RGB32);
    QPainter p(&image);
    paintSurface(p, image.size());
    return image;
}

QRectF GameWindow::designArea() const
{
    const QRect device = ViewFit(deviceSize()).designRect();
    const double dpr = devicePixelRatioF();
    return QRectF(device.topLeft() / dpr, device.size() / dpr);
}

QPointF GameWindow::toDesign(QPointF widgetPoint) const
{
    return fit().toDesign(widgetPoint * devicePixelRatioF());
}

int GameWindow::buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

void GameWindow::ringMoved()
{
    const QRegion ring = QRegion(ringAt_) + ring_.place();
    if (!ring.isEmpty())
        update(toWidget(ring));
}

void GameWindow::mousePressEvent(QMouseEvent* e)
{
    if (!game_.enabled) // another window of the game is open over this one
        return;
    if (game_.focus.ringShown()) {
        ring_.hide();
        ringMoved();
    }
    if (e->button() == Qt::RightButton && onContextMenu) {
        // Controls that take a press keep taking the right button as they always have.
        const Control* c = router_.controlAt(toDesign(e->position()));
        if (!c || !(c->onMouseDown || c->onMouseUp || c->onClick)) {
            onContextMenu(e->globalPosition().toPoint());
            afterGameCall();
            return;
        }
    }
    if (const int b = buttonCode(e->button())) {
        toGame([this, at = toDesign(e->position()), b] {
            if (game_.enabled)
                router_.press(at, b);
        });
    }
}

void GameWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (const int b = buttonCode(e->button()))
        toGame([this, at = toDesign(e->position()), b] { router_.release(at, b); });
}

void GameWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (!game_.enabled)
        return;
    toGame([this, at = toDesign(e->position())] {
        if (game_.enabled && !router_.move(at))
            game_.mouseMove();
    });
}

void GameWindow::toGame(std::function<void()> input)
{
    game_.svc.scheduler.run(std::move(input));
    afterGameCall();
}

void GameWindow::contextMenuEvent(QContextMenuEvent* e)
{
    // The Menu key (a right-click opens the menu where it is pressed).
    if (e->reason() == QContextMenuEvent::Mouse)
        return;
    openMenuByKey();
}

void GameWindow::openMenuByKey()
{
    if (!game_.enabled || !onContextMenu)
        return;
    const QRect ring = ring_.place();
    const QPoint at = ring.isEmpty() ? rect().center() : ring.center() / devicePixelRatioF();
    onContextMenu(mapToGlobal(at));
}

void GameWindow::keyPressEvent(QKeyEvent* e)
{
    // The window sees typed characters first while the game previews keys.
    if (!game_.enabled)
        return;
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) {
        openMenuByKey();
        return;
    }
    if (onWindowKey && onWindowKey(e->key())) {
        afterGameCall();
        return;
    }
    const QString text = e->text();
    if (text.size() != 1 || text.at(0).unicode() >= 128 || !game_.keyPreview) {
        QWidget::keyPressEvent(e);
        return;
    }
    toGame([this, code = int(text.at(0).unicode())]() mutable {
        if (game_.enabled)
            game_.keyPress(code);
    });
}

bool GameWindow::event(QEvent* e)
{
    // Tab, Shift+Tab and Enter on a focused control come before the game's own keys.
    if (e->type() == QEvent::KeyPress && game_.enabled) {
        const auto& key = *static_cast<QKeyEvent*>(e);
        // Enter presses the control in the ring: a handler of the game.
        const bool enter = (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
                           !(key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
        if (enter && game_.focus.ringShown()) {
            toGame([this] {
                if (game_.enabled)
                    game_.focus.activate();
                access_.focusMoved();
            });
            return true;
        }
        if (ring_.key(key)) {
            access_.focusMoved();
            afterGameCall();
            return true;
        }
    }
    if (e->type() == QEvent::FocusIn)
        access_.focusMoved(); // back from another window: the focused control is told again
    if (e->type() == QEvent::WindowBlocked)
        router_.dropPress(); // the pointer goes to the window over this one
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const std::string tip = router_.tooltipAt(toDesign(help->pos()));
        if (tip.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this);
        return true;
    }
    return QWidget::event(e);
}

} // namespace zandor
