/*
 * Builds the history dialog from a copy of the recorded games. The constructor keeps at most
 * GameHistory::kKept records, numbers the played games counting from the oldest, and lists the
 * first kRecalled of them. The list sits beside a GameDetail and above a CreditChart, all inside
 * one scroll pane. The list's current row drives the dialog: each change hands the detail view
 * that record, its number and whether it is the newest game, and marks the same index on the
 * chart. The arrow keys move that row through show() and shown().
 */
#include "HistoryWindow.h"

#include "CreditChart.h"
#include "GameDetail.h"
#include "HistoryText.h"
#include "lifecycle/history/GameHistory.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace zandor {

namespace {
// One fixed set of colours for the whole dialog, applied in the constructor before any child
// widget is made.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x24, 0x1b, 0x34));
    p.setColor(QPalette::WindowText, QColor(0xf3, 0xea, 0xd8));
    p.setColor(QPalette::Base, QColor(0x1a, 0x13, 0x27));
    p.setColor(QPalette::AlternateBase, QColor(0x2a, 0x20, 0x3c));
    p.setColor(QPalette::Text, QColor(0xf3, 0xea, 0xd8));
    p.setColor(QPalette::Button, QColor(0x3a, 0x2c, 0x52));
    p.setColor(QPalette::ButtonText, QColor(0xf3, 0xea, 0xd8));
    p.setColor(QPalette::Highlight, QColor(0x8a, 0x63, 0x1c));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xfb, 0xf4, 0xe4));
    p.setColor(QPalette::ToolTipText, QColor(0x20, 0x18, 0x2c));
    return p;
}
} // namespace

HistoryWindow::HistoryWindow(const HistoryWindowInput& input) : QDialog(input.parent)
{
    if (input.games) {
        // Records past kKept are dropped. Because n is at most the deque's size, begin() + n stays
        // in range. Without games, games_ stays empty and the dialog shows "No games yet".
        const std::size_t n = std::min(input.games->size(), GameHistory::kKept);
        games_.assign(input.games->begin(), input.games->begin() + static_cast<std::ptrdiff_t>(n));
    }
    const int count = static_cast<int>(games_.size());
    numbers_.assign(games_.size(), 0);
    // Walks from the oldest record (the back) to the newest. Each played game adds one and an
    // insert adds nothing, so an insert takes the number of the game before it. Newest-first
    // records [game, insert, game, game] get the numbers [3, 2, 2, 1].
    for (int i = count - 1, played = 0; i >= 0; --i) {
        played += games_[i].isInsert() ? 0 : 1;
        numbers_[i] = played;
    }
    // The first record from the front that is not an insert is the newest game. newestGame_ stays
    // -1 when every record is an insert or there are none.
    for (int i = 0; i < count && newestGame_ < 0; ++i)
        if (!games_[i].isInsert())
            newestGame_ = i;
    setWindowTitle(input.player.empty() ? QCoreApplication::translate("History", "Game history")
                                        : QCoreApplication::translate("History", "Game history \u2014 %1")
                                              .arg(QString::fromStdString(input.player)));
    setPalette(darkPalette());
    setAutoFillBackground(true);
    setSizeGripEnabled(true);

    list_ = new QListWidget;
    list_->setMinimumWidth(170);
    list_->setMaximumWidth(250);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    list_->setAlternatingRowColors(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setMinimumHeight(3 * 36 + 4);
    // Only these first entries get list rows, while the chart below is built from all of games_.
    const int recalled = std::min<int>(count, GameHistory::kRecalled);
    for (int i = 0; i < recalled; ++i) {
        const GameRecord& g = games_[i];
        // An insert's row shows the coins put in and the credit before and after. A game's row
        // shows its number and a one-line summary.
        const QString text = g.isInsert()
                                 ? QCoreApplication::translate("History", "%1   Inserted %2\nCredit %3 \u2192 %4")
                                       .arg(history::timeOfDay(g.time))
                                       .arg(g.coinsIn)
                                       .arg(g.creditBefore)
                                       .arg(g.creditAfter)
                                 : QCoreApplication::translate("History", "%1   Game %2\n%3")
                                       .arg(history::timeOfDay(g.time))
                                       .arg(numbers_[i])
                                       .arg(history::summary(g));
        auto* item = new QListWidgetItem(text);
        // Each row is 36 pixels high, which is what the list's minimum height of 3 * 36 + 4 above
        // counts on.
        item->setSizeHint(QSize(160, 36));
        list_->addItem(item);
    }

    detail_ = new GameDetail(input);
    auto* scroll = new QScrollArea;
    scroll->setWidget(detail_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumWidth(200);
    scroll->setFocusPolicy(Qt::NoFocus);

    // The chart is made from every kept record, not only the listed ones; a row index passed to
    // mark() is also an index into games_.
    chart_ = new CreditChart(games_);
    chart_->setMinimumHeight(200); // its legend, axes and titles whole
    chart_->setFocusPolicy(Qt::NoFocus);

    auto* caption = new QLabel(
        recalled > 0 ? QCoreApplication::translate("History", "The last %1 entries, newest first").arg(recalled)
                     : QCoreApplication::translate("History", "No games yet"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Reached by Tab from the list (a click leaves the focus on the list).
    buttons->button(QDialogButtonBox::Close)->setFocusPolicy(Qt::TabFocus);

    // The list, the game and the chart scroll together when the window is
    // smaller than they need; the Close button stays in view below them.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("historyContent"));
    auto* left = new QVBoxLayout;
    left->addWidget(caption);
    left->addWidget(list_, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(scroll, 1);
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addLayout(top, 3);
    // The stretch factors give the list-and-detail row three parts of the height and the chart
    // two.
    inner->addWidget(chart_, 2);
    auto* pane = new QScrollArea;
    pane->setObjectName(QStringLiteral("historyPane"));
    pane->setWidget(content);
    pane->setWidgetResizable(true);
    pane->setFrameShape(QFrame::NoFrame);
    pane->setFocusPolicy(Qt::NoFocus);
    auto* all = new QVBoxLayout(this);
    all->addWidget(pane, 1);
    all->addWidget(buttons);

    // A row outside games_ (for example -1 when nothing is current) clears the detail view and
    // gives it the number 0. The row goes to the chart unchanged, even when it is -1.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        const bool any = row >= 0 && row < static_cast<int>(games_.size());
        detail_->setGame(any ? &games_[row] : nullptr, any ? numbers_[row] : 0, row == newestGame_);
        chart_->mark(row);
    });
    // Runs after the layout is complete, because fitScreen() reads minimumSizeHint().
    fitScreen();
    // Choosing row 0 goes through the handler above, which fills the detail view and the chart.
    // With no rows there is no such signal, so the detail view is cleared directly.
    if (recalled > 0)
        list_->setCurrentRow(0);
    else
        detail_->setGame(nullptr, 0);
    list_->setFocus();
}

// Take a 1280 x 720 available area at (0, 0): the size becomes 900 x 672 (720 - 48). A parent at x
// = 500 is then moved to x = 1280 - 900 - 16 = 364, so the window and its frame end at the
// screen's right edge.
void HistoryWindow::fitScreen()
{
    // As large as it is designed to be, but never larger than the screen it
    // opens on (room left for the window's frame), and on it.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    QSize size(900, 730);
    // With no screen the window gets its designed size and is not placed.
    if (!screen) {
        resize(size);
        return;
    }
    const QRect room = screen->availableGeometry();
    const QSize frame(16, 48); // a title bar and borders, as most desktops draw them
    size = size.boundedTo(room.size() - frame).expandedTo(QSize(200, 150));
    // The layout's own minimum may be larger than the screen. Bounding it by the chosen size lets
    // the window shrink to fit, with the scroll pane taking up the difference.
    setMinimumSize(minimumSizeHint().boundedTo(size));
    resize(size);
    QPoint at = parentWidget() ? parentWidget()->geometry().topLeft() : room.topLeft();
    // std::max keeps the clamp's upper bound at or above the lower one, so a window as wide as the
    // room is pinned to its left edge.
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width() - frame.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height() - frame.height())));
    move(at);
}

// An index outside the list is ignored, so stepping past the newest or the oldest row keeps the
// current one.
void HistoryWindow::show(int newest)
{
    if (newest >= 0 && newest < list_->count())
        list_->setCurrentRow(newest);
}

// -1 while no row is current.
int HistoryWindow::shown() const { return list_->currentRow(); }

// Left and Up move to the row before (a newer game), and Right and Down to the row after. From no
// current row (-1), Right reaches row 0 and Left is ignored. Every other key goes to QDialog's own
// handling.
void HistoryWindow::keyPressEvent(QKeyEvent* e)
{
    // Left and right step through the games too: left to a newer one, right to an older one.
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        show(shown() - 1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        show(shown() + 1);
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace zandor
