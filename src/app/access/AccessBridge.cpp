#include "AccessBridge.h"

#include "AccessRegistry.h"
#include "WindowAccessible.h"
#include "StatusAccessible.h"
#include "app/GameWindow.h"
#include "app/Placement.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QThread>

#include <utility>


namespace zandor {

namespace {
// The news waits this long after it happened, so that what one handler did
// is told as one piece.
constexpr int kNewsDelayMs = 150;
// How often a press that came during a handler's wait looks again.
constexpr int kBusyRetryMs = 50;
// How often the news looks again while the credit still rolls up.
constexpr int kRollCheckMs = 100;

// The news in the player's language.
QString spoken(const Announcements::News& news)
{
    QString out;
    for (const Announcements::Sentence& s : news) {
        QString sentence = QCoreApplication::translate("Announcements", s.text);
        for (const std::string& a : s.args)
            sentence = sentence.arg(QString::fromStdString(a));
        out += (out.isEmpty() ? QString() : QStringLiteral(" ")) + sentence;
    }
    return out;
}
} // namespace

AccessBridge::AccessBridge(GameWindow& window, MainWindow& game)
    : window_(window), game_(game), readOuts_(game.c), news_(game)
{
    AccessRegistry::add(&window_, [this] { return new WindowAccessible(*this, &readOuts_); });
    newsLater_.setSingleShot(true);
    newsLater_.setInterval(kNewsDelayMs);
    QObject::connect(&newsLater_, &QTimer::timeout, &newsLater_, [this] { tellNews(); });
    rollCheck_.setInterval(kRollCheckMs);
    QObject::connect(&rollCheck_, &QTimer::timeout, &rollCheck_, [this] {
        // From the event loop itself: no handler of the game is at work.
        lookForNews(QThread::currentThread()->loopLevel() <= 1);
    });
}

AccessBridge::~AccessBridge() { AccessRegistry::remove(&window_); }

WindowAccessible* AccessBridge::accessible() const
{
    return dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(&window_));
}

QWidget& AccessBridge::widget() { return window_; }

FocusChain& AccessBridge::focus() { return game_.focus; }

QRect AccessBridge::screenRect(const Control& control)
{
    const QRectF design = window_.designArea();
    const double k = design.width() / Placement::kDesignWidth;
    const QRectF r = Placement::rect(control);
    const QRectF inWindow(design.topLeft() + r.topLeft() * k, r.size() * k);
    return QRect(window_.mapToGlobal(inWindow.topLeft().toPoint()), inWindow.size().toSize());
}

void AccessBridge::press(Control& control)
{
    // The tool's call returns at once; the press comes as a click would.
    QTimer::singleShot(0, &window_, [this, &control] { pressWhenFree(control); });
}

void AccessBridge::pressWhenFree(Control& control)
{
    // Inside a handler's own wait (the reels turning, a pause) the window takes
    // no clicks; neither does it take this press until the wait is over.
    if (QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(kBusyRetryMs, &window_, [this, &control] { pressWhenFree(control); });
        return;
    }
    if (!game_.enabled) // another window of the game is open over this one
        return;
    FocusChain::press(control);
    window_.modelChanged();
}

void AccessBridge::followPlay()
{
    MainControls& c = game_.c;
    FocusChain& chain = game_.focus;
    const Control& gamble = c.gamble.pandouble;
    const auto inGamble = [&gamble](const Control* f) { return f && f->parent() == &gamble; };
    Control* now = chain.current();
    bool moved = false;
    if (gamble.shown() && !inGamble(now) && chain.takesFocus(c.gamble.betred)) {
        // The gamble screen opened: the focus goes into it, and comes back after.
        beforeGamble_ = now;
        moved = chain.focus(c.gamble.betred);
    } else if (!gamble.shown() && inGamble(now)) {
        Control* back = beforeGamble_ && chain.takesFocus(*beforeGamble_) ? beforeGamble_ : nullptr;
        for (Control* b : {back, &c.doublebutton, &c.pplay(1)})
            if (b && !moved)
                moved = chain.focus(*b);
    }
    // A finished feature waits for TAKE WIN: the focus goes there, once.
    if (c.takewin.shown() && !takeWinFocused_ && chain.takesFocus(c.takewin)) {
        takeWinFocused_ = true;
        moved = chain.focus(c.takewin) || moved;
    } else if (!c.takewin.shown()) {
        takeWinFocused_ = false;
    }
    if (moved)
        focusMoved();
}

void AccessBridge::changed(const Control& control)
{
    followPlay();
    // Asking whether a screen reader listens starts the desktop's accessibility
    // bus: not before the window is on the screen, so that it never holds up
    // the first picture (and before that there is nothing to tell).
    if (!window_.isVisible() || !QAccessible::isActive())
        return;
    lookForNews(false);
    WindowAccessible* a = accessible();
    QAccessibleInterface* child = a ? a->childShowing(control) : nullptr;
    if (!child)
        return;
    if (child->role() == QAccessible::Button) {
        QAccessible::State states;
        states.disabled = true;
        states.invisible = true;
        QAccessibleStateChangeEvent e(child, states);
        QAccessible::updateAccessibility(&e);
    } else {
        QAccessibleEvent e(child, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
}

void AccessBridge::lookForNews(bool idle)
{
    if (const QString n = spoken(news_.check(idle)); !n.isEmpty()) {
        newsPending_ += (newsPending_.isEmpty() ? QString() : QStringLiteral(" ")) + n;
        if (!newsLater_.isActive())
            newsLater_.start();
    }
    // What is told once the game's handler has finished and the credit has
    // stopped rolling (which changes nothing on the window): look again from
    // the event loop until it is.
    if (news_.waiting() && !rollCheck_.isActive())
        rollCheck_.start();
    else if (!news_.waiting())
        rollCheck_.stop();
}

void AccessBridge::focusMoved()
{
    if (onFocusMoved)
        onFocusMoved();
    // Only while the window has the keyboard: a window over it (the options)
    // keeps the screen reader's focus on its own field.
    if (!window_.isVisible() || !window_.hasFocus() || !QAccessible::isActive())
        return;
    WindowAccessible* a = accessible();
    if (QAccessibleInterface* child = a ? a->focusChild() : nullptr) {
        QAccessibleEvent e(child, QAccessible::Focus);
        QAccessible::updateAccessibility(&e);
    }
}

void AccessBridge::tellNews()
{
    const QString news = std::exchange(newsPending_, QString());
    WindowAccessible* a = accessible();
    if (news.isEmpty() || !a)
        return;
    // Screen readers speak a notification as it appears (Orca does, and not
    // the change of a name it is not looking at): each piece of news is one
    // that appears, named by what happened.
    StatusAccessible* status = a->status();
    status->setNews(news);
    QAccessibleEvent named(status, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(status, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace zandor
