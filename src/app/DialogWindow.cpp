/*
 * Shows one of the game's other windows as a modal top-level window and draws the model's controls
 * itself. The constructor puts every control into the focus chain and connects the focus ring, the
 * accessibility helper and the tree's change hook to the window. layoutFromModel must run before
 * the window is shown, because it sets the zoom, the size and the place that painting and
 * hit-testing use. Controls are painted in tree order, and controlAt searches that order
 * backwards, so the control drawn on top is the one that gets the pointer. A left press captures a
 * control, and only a release inside that control counts as a click.
 */
#include "DialogWindow.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace zandor {

namespace {
// Turns twips into design pixels, so a place 1500 twips wide is 100 pixels wide.
constexpr double kTwip = 1.0 / 15;
const QColor kNoPicture(24, 8, 32); // where the window's picture does not reach
// A push button that has no face picture: the window system's raised look.
const QColor kFace(236, 228, 208), kLight(255, 253, 246), kShade(138, 122, 90), kEdge(52, 40, 30);

constexpr int kEnter = 13, kEscape = 27;

// Each of x, y, width and height is rounded on its own. At scale 2, the design rect (10.4, 0,
// 20.4, 5) becomes (21, 0, 41, 10).
QRect toDevice(const QRectF& design, double scale)
{
    return QRect(int(std::lround(design.x() * scale)), int(std::lround(design.y() * scale)),
                 int(std::lround(design.width() * scale)), int(std::lround(design.height() * scale)));
}

// Gives only the horizontal flag; paintText adds vertical centring. Any value that is neither
// Centre nor Right is drawn left-aligned.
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

// A hidden control, a line or a control that is not shown never takes the pointer, so a press over
// it reaches the control beneath.
bool takesPointer(const Control& c)
{
    return c.kind() != ControlKind::Hidden && c.kind() != ControlKind::Line && c.shown();
}
} // namespace

// The ring paints in device pixels, so its rectangles and scale use zoom times the pixel ratio.
// The accessibility helper gets screen rectangles in logical pixels. zoom_ stays 1 until
// layoutFromModel runs.
DialogWindow::DialogWindow(Model model, ArtLibrary& art, AppFonts& fonts, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(std::move(model)), art_(art), fonts_(fonts),
      ring_(focus_, [this](const Control& c) { return toDevice(rectOf(c), zoom_ * devicePixelRatioF()); },
            [this] { return zoom_ * devicePixelRatioF(); }),
      access_(*this, focus_,
              [this](const Control& c) {
                  const QRectF r = rectOf(c);
                  return QRect(mapToGlobal(QPointF(r.topLeft() * zoom_).toPoint()), (r.size() * zoom_).toSize());
              },
              [this] { update(); })
{
    // The order of the tree becomes the Tab order.
    for (Control& c : model_.tree->controls())
        focus_.add(c);
    setWindowModality(Qt::ApplicationModal);
    // paintEvent fills every pixel itself, so Qt does not clear the window first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // A window built later for the same model takes the tree over; this one,
    // once deleted, leaves it alone.
    model_.tree->onChange = [self = QPointer<DialogWindow>(this)](const Control&) {
        if (self)
            self->update();
    };
}

DialogWindow::~DialogWindow() = default;

void DialogWindow::layoutFromModel(double zoom)
{
    // The zoom is clamped, so a request of 0.1 draws at 0.25.
    zoom_ = std::max(zoom, 0.25);
    const Place& place = *model_.place;
    setWindowTitle(QString::fromStdString(*model_.caption));
    // For example, a width of 6000 twips at zoom 1.5 gives 6000 / 15 = 400 design pixels, then 600
    // pixels on screen.
    setFixedSize(int(std::lround(place.width * kTwip * zoom_)), int(std::lround(place.height * kTwip * zoom_)));
    // With no screen found, the place is counted from the origin. The left and top are not zoomed;
    // only the size is.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    const QPoint corner = screen ? screen->geometry().topLeft() : QPoint(0, 0);
    // The window's outer corner, as far as the window system lets a program place it.
    move(corner + QPoint(int(std::lround(place.left * kTwip)), int(std::lround(place.top * kTwip))));
}

// Paints the controls without the focus ring into an image of size() times dpr.
QImage DialogWindow::grab(double dpr)
{
    QImage image(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.fill(kNoPicture);
    QPainter p(&image);
    paintSurface(p, zoom_ * dpr);
    return image;
}

void DialogWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Where no control draws, kNoPicture shows, since nothing else clears the window.
    p.fillRect(rect(), kNoPicture);
    const double dpr = devicePixelRatioF();
    // At zoom 1.5 and ratio 2, paintSurface then draws 3 device pixels for each design pixel. The
    // ring is painted last, over the controls.
    p.scale(1 / dpr, 1 / dpr); // draw in device pixels
    paintSurface(p, zoom_ * dpr);
    ring_.paint(p);
}

void DialogWindow::paintSurface(QPainter& p, double scale)
{
    // Controls that come later in the tree are drawn over earlier ones. A control that is not
    // shown is skipped.
    for (const Control& c : model_.tree->controls())
        if (c.shown())
            paintControl(p, c, scale);
}

// Recurses through the parents and adds each parent's corner. A parent at 150 twips (10 px) with a
// child at 300 twips (20 px) puts the child at x 30. A child is not clipped to its parent.
QRectF DialogWindow::rectOf(const Control& c)
{
    const Place& pl = c.place();
    QRectF r(pl.left * kTwip, pl.top * kTwip, pl.width * kTwip, pl.height * kTwip);
    if (c.parent())
        r.translate(rectOf(*c.parent()).topLeft());
    return r;
}

// A button held down but dragged outside its rectangle is drawn raised again.
bool DialogWindow::pressedLook(const Control& c) const { return captured_ == &c && capturedInside_; }

void DialogWindow::paintControl(QPainter& p, const Control& c, double scale)
{
    const QRectF design = rectOf(c);
    switch (c.kind()) {
    case ControlKind::Image:
    case ControlKind::PictureBox:
        // When the art library returns no pixmap, nothing is drawn for the picture.
        if (const QPixmap* pm = art_.pixmap(c.picture().id(), toDevice(design, scale).size()))
            p.drawPixmap(toDevice(design, scale).topLeft(), *pm);
        break;
    case ControlKind::Label:
    case ControlKind::Panel:
        paintText(p, c, design, scale, false);
        break;
    case ControlKind::Button: {
        const bool pressed = pressedLook(c);
        const QRect where = toDevice(design, scale);
        if (!c.picture().empty()) {
            // A picture face sinks a pixel while held down.
            const QPoint sink = pressed ? QPoint(int(std::lround(scale)), int(std::lround(scale))) : QPoint();
            if (const QPixmap* pm = art_.pixmap(c.picture().id(), where.size()))
                p.drawPixmap(where.topLeft() + sink, *pm);
        } else {
            // The edge is one design pixel thick, and never less than one device pixel.
            const int edge = std::max(1, int(std::lround(scale)));
            p.fillRect(where, kEdge);
            // Fills from the outside in: a dark edge, a band on the top and left, a band on the
            // bottom and right, then the face. Pressing swaps the light and shaded bands.
            const QRect inner = where.adjusted(edge, edge, -edge, -edge);
            p.fillRect(inner, pressed ? kShade : kLight);
            p.fillRect(inner.adjusted(edge, edge, 0, 0), pressed ? kLight : kShade);
            p.fillRect(inner.adjusted(edge, edge, -edge, -edge), kFace);
        }
        // The caption is drawn over either kind of face and moves with it while the button is
        // pressed.
        paintText(p, c, design, scale, pressed);
        break;
    }
    default:
        break;
    }
}

void DialogWindow::paintText(QPainter& p, const Control& c, const QRectF& box, double scale, bool pressed)
{
    if (c.text().empty())
        return;
    const TextStyle& style = c.style();
    const QString text = QString::fromStdString(c.text());
    QFont font = fonts_.font(style);
    // If the widest line is wider than the box, the pixel size shrinks in proportion. For example,
    // 20 px × 100 / 150 gives 13, with 1 as the smallest size.
    if (style.shrinkToFit) {
        double widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(line));
        if (widest > box.width() && widest > 0)
            font.setPixelSize(std::max(1, int(font.pixelSize() * box.width() / widest)));
    }
    // save and restore keep the scale, font and pen from reaching the next control.
    p.save();
    p.scale(scale, scale);
    p.setFont(font);
    p.setPen(QColor::fromRgb(style.colour));
    // Texts stand in the middle of their place from top to bottom.
    p.drawText(pressed ? box.translated(1, 1) : box, alignFlags(style.align) | Qt::AlignVCenter, text);
    p.restore();
}

// Searches from the end, so the control painted on top wins. Returns null when no control under
// the point can take the pointer.
Control* DialogWindow::controlAt(QPointF point)
{
    const auto& controls = model_.tree->controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (takesPointer(*it) && rectOf(*it).contains(point))
            return const_cast<Control*>(&*it);
    return nullptr;
}

void DialogWindow::mousePressEvent(QMouseEvent* e)
{
    // Only the left button is handled, and a second press while a control is captured is ignored.
    if (e->button() != Qt::LeftButton || captured_)
        return;
    ring_.hide();
    captured_ = controlAt(toDesign(e->position()));
    capturedInside_ = captured_ != nullptr;
    if (captured_) {
        // 1 is the left button, the same code the game window uses.
        captured_->mouseDown(1);
        update();
    }
}

void DialogWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !captured_)
        return;
    Control* c = captured_;
    // The window's state is settled before the control's handlers run, and nothing of the window
    // is touched after them.
    captured_ = nullptr;
    update();
    c->mouseUp(1);
    // A release outside the pressed control ends the press without a click.
    if (rectOf(*c).contains(toDesign(e->position())))
        c->click();
}

void DialogWindow::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF at = toDesign(e->position());
    // While a control is captured it gets every move, even outside it. The window repaints only
    // when the pointer crosses its edge.
    if (captured_) {
        const bool inside = rectOf(*captured_).contains(at);
        if (inside != capturedInside_) {
            capturedInside_ = inside;
            update();
        }
        captured_->mouseMove();
    } else if (Control* c = controlAt(at)) {
        c->mouseMove();
    }
}

void DialogWindow::keyPressEvent(QKeyEvent* e)
{
    // Only Return, Enter and Escape go to the model. Other keys, or any key when the model has no
    // keyPress handler, go to QWidget.
    int code = 0;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        code = kEnter;
    else if (e->key() == Qt::Key_Escape)
        code = kEscape;
    if (code && model_.keyPress)
        model_.keyPress(code);
    else
        QWidget::keyPressEvent(e);
}

// event() sees a key press before keyPressEvent does, so the ring takes its keys before the
// model's Enter.
bool DialogWindow::event(QEvent* e)
{
    // Tab, Shift+Tab, and Enter on a focused button, before the window's own keys.
    if (e->type() == QEvent::KeyPress && ring_.key(*static_cast<QKeyEvent*>(e))) {
        access_.focusMoved();
        return true;
    }
    return QWidget::event(e);
}

void DialogWindow::closeEvent(QCloseEvent* e)
{
    // The close box (or the window system) asks: the model unloads the window
    // and gives the main window back; the close is never refused.
    if (model_.queryUnload && isVisible())
        model_.queryUnload();
    e->accept();
}

} // namespace zandor
