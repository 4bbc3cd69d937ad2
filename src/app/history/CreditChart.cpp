/*
 * Draws the credit after each recorded game as a line, with a dashed running total of the coins
 * inserted on a right-hand scale. The constructor walks the newest-first deque from the oldest
 * record and keeps only the places of real games in played_; insert records only add to the
 * running total. mark() puts a single point on the game being shown. Pointer moves are mapped to a
 * game number by gameAt, and a floating label with that game's figures is placed by placeTip. The
 * deque is held by reference and read again on every mark and pointer move, so it must stay alive
 * and unchanged for the chart's life.
 */
#include "CreditChart.h"

#include "ChartAxes.h"
#include "HistoryText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QtCharts/QChart>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

namespace zandor {

namespace {
const QColor kGround(0x1e, 0x16, 0x2c);
const QColor kGrid(0x3a, 0x2f, 0x4c);
const QColor kLabel(0xd8, 0xcc, 0xe4);
const QColor kCredit(0xf0, 0xc0, 0x4a);
const QColor kInserted(0x4c, 0xc9, 0xc0);

} // namespace

CreditChart::CreditChart(const std::deque<GameRecord>& games, QWidget* parent) : QChartView(parent), games_(games)
{
    auto* chart = new QChart;
    chart->setBackgroundBrush(kGround);
    chart->setBackgroundRoundness(6);
    chart->setMargins(QMargins(6, 4, 10, 4));
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setLabelColor(kLabel);

    // Counting i down from the back turns the newest-first deque into the oldest-first order. For
    // records {game, insert, game}, played_ becomes {2, 0}.
    for (std::size_t i = games.size(); i-- > 0;)
        if (!games[i].isInsert())
            played_.push_back(i);
    const int count = static_cast<int>(played_.size());
    auto* credit = new QLineSeries;
    credit->setName(QCoreApplication::translate("History", "Credit after each game"));
    credit->setPen(QPen(kCredit, 2.2));
    auto* inserted = new QLineSeries;
    inserted->setName(QCoreApplication::translate("History", "Coins inserted (running total, right)"));
    inserted->setPen(QPen(kInserted, 1.6, Qt::DashLine));
    marker_ = new QScatterSeries;
    marker_->setName(QCoreApplication::translate("History", "Game shown"));
    marker_->setMarkerSize(11);
    marker_->setColor(Qt::white);
    marker_->setBorderColor(kCredit);

    QList<QPointF> creditPoints, insertedPoints;
    creditPoints.reserve(count);
    insertedPoints.reserve(count);
    std::int64_t in = 0;
    double low = 0, high = 0, most = 0;
    // next starts past the end, so inserts older than the oldest game are counted into the first
    // game's total.
    std::size_t next = games.size(); // the oldest record not yet counted
    for (int n = 1; n <= count; ++n) {
        const GameRecord& g = game(n);
        // Inserts before this game, and the coins the game itself records.
        for (; next > played_[n - 1] + 1; --next)
            in += games[next - 1].coinsIn;
        next = played_[n - 1];
        in += g.coinsIn;
        creditPoints.append(QPointF(n, g.creditAfter));
        insertedPoints.append(QPointF(n, static_cast<double>(in)));
        // The first game also brings its starting credit into the range, so the fall or rise into
        // game 1 stays on the scale; later games add only their credit after.
        low = n == 1 ? std::min<double>(g.creditBefore, g.creditAfter) : std::min<double>(low, g.creditAfter);
        high = n == 1 ? std::max<double>(g.creditBefore, g.creditAfter) : std::max<double>(high, g.creditAfter);
        most = std::max(most, double(in));
    }
    credit->replace(creditPoints);
    inserted->replace(insertedPoints);
    // The inserted series is added first, so the credit line and the marker are drawn over it.
    chart->addSeries(inserted);
    chart->addSeries(credit);
    chart->addSeries(marker_);

    using namespace history;
    // For no game or one game, gameScale gives the range 0.5 to 1.5, so the single point sits in
    // the middle.
    const AxisScale games1 = gameScale(count);
    auto* x = new QValueAxis;
    x->setRange(games1.low, games1.high);
    x->setTickType(QValueAxis::TicksDynamic);
    // Dynamic ticks anchored at 0 land on the multiples of the step. For 40 games, the step is
    // roundStep(39 / 9) = 5, giving ticks at 5, 10, … 40, the count gameScale reckons.
    x->setTickAnchor(0);
    x->setTickInterval(games1.step);
    x->setTitleText(count > 0 ? QCoreApplication::translate("History", "Games (the last %1 of this slot)").arg(count)
                              : QCoreApplication::translate("History", "Games"));
    // The credit between 480 and 530 gives a span of 50 and a step of roundStep(50 / 3) = 20, so
    // the scale runs from 480 to 540 with 4 ticks.
    const AxisScale coins = creditScale(low, high);
    auto* y = new QValueAxis;
    y->setRange(coins.low, coins.high);
    y->setTickCount(coins.ticks);
    y->setTitleText(QCoreApplication::translate("History", "Credit"));
    // With no coins inserted, most is 0 and the span counts as 1, so this axis runs from 0 to 1.
    const AxisScale put = creditScale(0, most);
    auto* right = new QValueAxis;
    right->setRange(put.low, put.high);
    right->setTickCount(put.ticks);
    right->setGridLineVisible(false);
    right->setTitleText(QCoreApplication::translate("History", "Inserted"));
    for (QValueAxis* a : {x, y, right}) {
        a->setLabelFormat(QString::fromLatin1(kAxisLabelFormat));
        a->setLabelsColor(kLabel);
        a->setTitleBrush(kLabel);
        a->setGridLineColor(kGrid);
        a->setLinePenColor(kGrid);
        chart->addAxis(a, a == x ? Qt::AlignBottom : a == y ? Qt::AlignLeft : Qt::AlignRight);
    }
    // Every series shares the games axis. The marker uses the same credit axis as the line, so its
    // point sits on the line.
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(s == inserted ? right : y);
    }

    // This is kept for gameAt, which converts between pixels and values through this series' axes.
    credit_ = credit;
    // What the pointer is over, in a note that follows it.
    tip_ = new QLabel(viewport());
    tip_->setObjectName(QStringLiteral("gameNote"));
    tip_->setStyleSheet(QStringLiteral("QLabel { background: #fbf4e4; color: #20182c; border: 1px solid #b08a2e;"
                                       " border-radius: 4px; padding: 5px 7px; }"));
    // The label lets mouse events through, so moving over it still reaches the view and updates
    // it.
    tip_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tip_->hide();
    // Tracking is needed on both the view and its viewport for move events to arrive when no
    // button is held.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setBackgroundBrush(kGround);
    setFrameShape(QFrame::NoFrame);
}

void CreditChart::mark(int newest)
{
    // newest is a place in games_. A negative value is raised to 0 before it becomes an unsigned
    // index, and the check below still clears the marker for it. An insert's place is not in
    // played_, so an insert clears the marker too.
    const auto at = std::find(played_.begin(), played_.end(), static_cast<std::size_t>(std::max(newest, 0)));
    if (newest < 0 || at == played_.end()) {
        marker_->clear();
        return;
    }
    // The game's number is its place in played_ plus one, the same x it has on the line.
    const int number = static_cast<int>(at - played_.begin()) + 1;
    marker_->replace(QList<QPointF>{QPointF(number, game(number).creditAfter)});
}

int CreditChart::gameAt(QPointF pointer) const
{
    const int count = static_cast<int>(played_.size());
    // The plot area is grown by 8 pixels on each side, so points on its edges can still be picked.
    if (count == 0 || !chart()->plotArea().adjusted(-8, -8, 8, 8).contains(pointer))
        return 0;
    // The pointer's x is rounded to the nearest game and kept between 1 and count.
    const int number = std::clamp(static_cast<int>(std::lround(chart()->mapToValue(pointer, credit_).x())), 1, count);
    // Near the line: within a few pixels of the game's point, or of the step to it.
    const QPointF at = chart()->mapToPosition(QPointF(number, game(number).creditAfter), credit_);
    double before = at.y();
    if (number > 1)
        before = chart()->mapToPosition(QPointF(number - 1, game(number - 1).creditAfter), credit_).y();
    // The pointer must lie within 12 pixels of the vertical span from the previous game's point to
    // this one. Points at y = 100 and y = 140 give a band from 88 to 152.
    const double top = std::min(at.y(), before) - 12, bottom = std::max(at.y(), before) + 12;
    return pointer.y() >= top && pointer.y() <= bottom ? number : 0;
}

void CreditChart::mouseMoveEvent(QMouseEvent* e)
{
    QChartView::mouseMoveEvent(e);
    const int number = gameAt(e->position());
    if (number == 0) {
        tip_->hide();
        tipFor_ = 0;
        return;
    }
    // When the pointer stays on the same game, only the label moves and its text is not rebuilt.
    if (number == tipFor_ && tip_->isVisible())
        return placeTip(e->position().toPoint());
    tipFor_ = number;
    const GameRecord& g = game(number);
    QString tip =
        QCoreApplication::translate("History", "<b>Game %1</b> &middot; %2<br>").arg(number).arg(history::when(g.time));
    tip += QCoreApplication::translate("History", "Bet %1, won %2<br>").arg(g.bet()).arg(history::totalWin(g));
    if (g.jackpotTier >= 0)
        //: %1 is the jackpot's tier (GRAND, MAJOR, MINOR), %2 what it paid in coins.
        tip += QCoreApplication::translate("History", "%1 jackpot %2<br>")
                   .arg(history::tierName(g.jackpotTier))
                   .arg(g.jackpot);
    if (!g.freeSpins.empty())
        tip += QCoreApplication::translate("History", "Free spins: %1 played<br>").arg(g.freeSpins.size());
    if (g.coinsIn > 0)
        tip += QCoreApplication::translate("History", "Coins inserted before it: %1<br>").arg(g.coinsIn);
    tip += QCoreApplication::translate("History", "Credit %1 \u2192 %2").arg(g.creditBefore).arg(g.creditAfter);
    tip_->setText(tip);
    tip_->adjustSize();
    placeTip(e->position().toPoint());
    tip_->show();
}

// A label 120 by 60 with the pointer at (100, 50) would start at (116, −20); being above 4, it is
// moved below instead, to y = 68. x stays between 4 and the viewport's width less the label and 4,
// and it is held at 4 when the viewport is narrower than that.
void CreditChart::placeTip(QPoint pointer)
{
    // Above and to the right of the pointer, kept inside the chart.
    QPoint at = pointer + QPoint(16, -tip_->height() - 10);
    at.setX(std::clamp(at.x(), 4, std::max(4, viewport()->width() - tip_->width() - 4)));
    if (at.y() < 4)
        at.setY(pointer.y() + 18);
    tip_->move(at);
}

void CreditChart::leaveEvent(QEvent* e)
{
    // Resetting tipFor_ makes the next pointer move rebuild the label's text rather than only
    // moving a hidden label.
    tip_->hide();
    tipFor_ = 0;
    QChartView::leaveEvent(e);
}

} // namespace zandor
