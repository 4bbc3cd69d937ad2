/*
 * Draws one game record both to measure and to paint: draw() with a null painter only advances the
 * running y and returns the height, which setGame and sizeHint use, while paintEvent calls it with
 * a real painter. The layout runs top to bottom: a header with the time, bet and credit, the 5 by
 * 3 reels with the paying lines in columns beside them, and then sections for free spins, a
 * jackpot and the gamble. Insert records and the no-game case get short layouts of their own.
 * Symbol and card images come through the input_.picture callback at device-pixel size. game_
 * points at the caller's record and is read on every paint, so that record must stay alive while
 * it is shown.
 */
#include "GameDetail.h"

#include "HistoryText.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zandor {

namespace {
const QColor kText(0xf3, 0xea, 0xd8);
const QColor kDim(0xb9, 0xa9, 0xc9);
const QColor kGold(0xf0, 0xc0, 0x4a);
const QColor kWell(0x16, 0x10, 0x22);
const QColor kRim(0x9c, 0x7a, 0x2c);
const QColor kWon(0x7d, 0xe0, 0x8c);
const QColor kLost(0xf0, 0x72, 0x6a);
constexpr int kMargin = 16;
constexpr int kCell = 50;
constexpr int kGap = 4;
constexpr int kWidth = 480; // the reels, a column of paying lines beside them, and the margins

QFont textFont(int points, bool bold = false)
{
    QFont f;
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}
} // namespace

// paintEvent fills the whole rectangle itself, so Qt need not clear the background before each
// paint.
GameDetail::GameDetail(HistoryWindowInput input, QWidget* parent) : QWidget(parent), input_(std::move(input))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumWidth(kWidth); // narrower, the window scrolls it sideways
}

// The height comes from a measuring pass; the minimum height lets an enclosing scroll area scroll
// through the whole game, and updateGeometry tells the layout that the hint changed.
void GameDetail::setGame(const GameRecord* game, int number, bool newest)
{
    game_ = game;
    number_ = number;
    newest_ = newest;
    setMinimumHeight(draw(nullptr));
    updateGeometry();
    update();
}

// The hint is never shorter than 300 pixels, even for the one-line layouts.
QSize GameDetail::sizeHint() const { return {kWidth, std::max(draw(nullptr), 300)}; }

// The image is requested in device pixels and drawn into the logical rectangle: a 46 by 46 cell at
// a pixel ratio of 2 asks for 92 by 92. Nothing is drawn while measuring, when no callback is set,
// or when the callback returns null.
void GameDetail::picture(QPainter* p, const QString& id, QRect place) const
{
    if (!p || !input_.picture)
        return;
    const qreal ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    if (const QPixmap* pm = input_.picture(id.toStdString(), (QSizeF(place.size()) * ratio).toSize()))
        p->drawPixmap(place, *pm);
}

void GameDetail::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setRenderHint(QPainter::Antialiasing);
    draw(&p);
}

int GameDetail::draw(QPainter* p) const
{
    using namespace history;
    // The layout never uses less than the minimum width, so both passes place things at the same x
    // even if the widget is momentarily narrower.
    const int width = std::max(this->width(), kWidth);
    int y = kMargin;
    // While measuring, this does nothing, so every change to y must be made outside it for the
    // measured height to match the painted one.
    auto text = [&](int x, int top, int w, int h, const QString& s, const QFont& f, const QColor& c,
                    int flags = Qt::AlignLeft | Qt::AlignVCenter) {
        if (!p)
            return;
        p->setFont(f);
        p->setPen(c);
        p->drawText(QRect(x, top, w, h), flags, s);
    };
    if (!game_) {
        text(kMargin, y, width - 2 * kMargin, 40,
             QCoreApplication::translate("History", "No game has been played in this slot yet."), textFont(11), kDim);
        return y + 40;
    }
    const GameRecord& g = *game_;
    // An insert is not a game: it shows only the coins put in and the credit before and after.
    if (g.isInsert()) {
        text(kMargin, y, width, 24, QCoreApplication::translate("History", "Inserted"), textFont(14, true), kGold);
        text(kMargin, y, width - 2 * kMargin, 24, when(g.time), textFont(10), kDim, Qt::AlignRight | Qt::AlignVCenter);
        y += 28;
        text(kMargin, y, width, 20,
             QCoreApplication::translate("History", "%1 coins (%2) put in").arg(g.coinsIn).arg(dollars(g.coinsIn)),
             textFont(10, true), kText);
        y += 24;
        text(kMargin, y, width, 20,
             QCoreApplication::translate("History", "Credit %1 \u2192 %2").arg(g.creditBefore).arg(g.creditAfter),
             textFont(10), kText);
        return y + 24 + kMargin;
    }

    // When, the bet and the credit.
    text(kMargin, y, width, 24, QCoreApplication::translate("History", "Game %1").arg(number_), textFont(14, true),
         kGold);
    // The time shares the title's row, right-aligned inside the margin.
    text(kMargin, y, width - 2 * kMargin, 24, when(g.time), textFont(10), kDim, Qt::AlignRight | Qt::AlignVCenter);
    y += 28;
    text(kMargin, y, width, 20,
         QCoreApplication::translate("History", "Bet %1   (%2 %3 \u00d7 %4 %5)")
             .arg(g.bet())
             .arg(g.lines)
             .arg(g.lines == 1 ? QCoreApplication::translate("History", "line")
                               : QCoreApplication::translate("History", "lines"))
             .arg(g.coinsPerLine)
             .arg(g.coinsPerLine == 1 ? QCoreApplication::translate("History", "coin")
                                      : QCoreApplication::translate("History", "coins")),
         textFont(10, true), kText);
    QString credit =
        QCoreApplication::translate("History", "Credit %1 \u2192 %2").arg(g.creditBefore).arg(g.creditAfter);
    if (g.coinsIn > 0)
        credit = QCoreApplication::translate("History", "Inserted %1   ").arg(g.coinsIn) + credit;
    // The credit line shares the bet's row, right-aligned; any coins inserted before the game are
    // put in front of it.
    text(kMargin, y, width - 2 * kMargin, 20, credit, textFont(10), kText, Qt::AlignRight | Qt::AlignVCenter);
    y += 28;

    // The reels as they stopped.
    const QRect well(kMargin, y, 5 * kCell + 6 * kGap, 3 * kCell + 4 * kGap);
    if (p) {
        p->setPen(QPen(kRim, 2));
        p->setBrush(kWell);
        p->drawRoundedRect(well, 6, 6);
        for (int r = 0; r < 5; ++r)
            for (int row = 0; row < 3; ++row) {
                const QRect cell(well.left() + kGap + r * (kCell + kGap), well.top() + kGap + row * (kCell + kGap),
                                 kCell, kCell);
                p->fillRect(cell, QColor(0xfb, 0xf4, 0xe4));
                // The symbols are stored reel by reel, three per reel: reel 2, row 1 is index 2 ×
                // 3 + 1 = 7.
                picture(p, symbolId(g.spin.symbols[r * 3 + row]), cell.adjusted(2, 2, -2, -2));
            }
    }

    // The win and the lines that paid, beside the reels.
    const int x = well.right() + 20;
    int ly = y;
    const std::int64_t won = g.spin.win;
    text(x, ly, width - x, 26,
         won > 0 ? QCoreApplication::translate("History", "Win %1").arg(won)
                 : QCoreApplication::translate("History", "No win"),
         textFont(14, true), won > 0 ? kGold : kDim);
    ly += 30;
    std::int64_t linesPaid = 0;
    // The paying lines in columns beside the reels, as many rows as the reels are high.
    constexpr int kLineWidth = 150, kRow = 24;
    // At the minimum width 480 this is (480 − 16 − 309) / 150 = 1 column.
    const int columns = std::max(1, (width - kMargin - x) / kLineWidth);
    const int lineCount = static_cast<int>(g.spin.lines.size());
    // The rows fill at least the height beside the reels: with ly 30 below the well's top, (165 −
    // 30) / 24 gives 5 rows. Beyond that, there are as many rows as the columns need: 12 lines in
    // 1 column make 12 rows. Lines fill column by column.
    const int rows = std::max((well.bottom() - ly) / kRow, (lineCount + columns - 1) / columns);
    for (int i = 0; i < lineCount; ++i) {
        const auto& l = g.spin.lines[i];
        const int lx = x + (i / rows) * kLineWidth, top = ly + (i % rows) * kRow;
        text(lx, top, 58, 22, QCoreApplication::translate("History", "Line %1").arg(l.line), textFont(10), kText);
        picture(p, symbolId(l.symbol), QRect(lx + 58, top, 22, 22));
        text(lx + 84, top, kLineWidth - 84, 22, QStringLiteral("\u00d7%1  %2").arg(l.count).arg(l.pay), textFont(10), kText);
    }
    // Only the rows actually used move ly down, so a short list leaves the scatter pay directly
    // below it.
    ly += std::min(rows, lineCount) * kRow;
    for (const auto& l : g.spin.lines)
        linesPaid += l.pay;
    // The scatter pay is whatever the spin won beyond its line pays, shown only with at least 2
    // scatters and something left over.
    if (g.spin.scatters >= 2 && g.spin.win > linesPaid) {
        picture(p, QStringLiteral("scatter"), QRect(x, ly, 22, 22));
        text(x + 26, ly, width - x - 26, 22,
             QCoreApplication::translate("History", "%1 scatters   pay %2")
                 .arg(g.spin.scatters)
                 .arg(g.spin.win - linesPaid),
             textFont(10), kText);
        ly += 24;
    }
    // The next section starts below whichever is lower, the reels or the list beside them.
    y = std::max(well.bottom(), ly) + 16;

    // What followed.
    auto heading = [&](const QString& s) {
        text(kMargin, y, width, 22, s, textFont(11, true), kGold);
        y += 24;
    };
    bool anything = false;
    if (!g.freeSpins.empty()) {
        anything = true;
        heading(QCoreApplication::translate("History", "Free spins: %1 won").arg(g.spin.awarded));
        constexpr int kColumn = 196;
        // At width 480 this is (480 − 32) / 196 = 2 columns. Spins fill column by column, so 15
        // spins take 8 rows.
        const int columns = std::max(1, (width - 2 * kMargin) / kColumn);
        const int count = static_cast<int>(g.freeSpins.size());
        const int rows = (count + columns - 1) / columns;
        for (int i = 0; i < count; ++i) {
            const SpinRecord& f = g.freeSpins[i];
            const int cx = kMargin + (i / rows) * kColumn;
            const int cy = y + (i % rows) * 20;
            // The spin number is padded to two characters so that the entries line up up to 99.
            QString s = QStringLiteral("%1.  ").arg(i + 1, 2);
            s += f.win > 0 ? QCoreApplication::translate("History", "won %1").arg(f.win)
                           : QCoreApplication::translate("History", "no win");
            if (f.win > 0 && f.multiplier > 1)
                s += QStringLiteral(" (\u00d7%1)").arg(f.multiplier);
            if (f.awarded > 0)
                s += QCoreApplication::translate("History", "  +%1 spins").arg(f.awarded);
            // A spin that awarded more spins is gold, one that only won is in the plain colour,
            // and the rest are dim.
            text(cx, cy, kColumn, 20, s, textFont(9), f.awarded > 0 ? kGold : f.win > 0 ? kText : kDim);
        }
        y += rows * 20 + 6;
        QString total = QCoreApplication::translate("History", "Feature total %1").arg(g.featureWin());
        // The take-win amount is added when it is positive or when no gamble was staked.
        if (g.takeWin > 0 || g.gambleStake == 0)
            total += QCoreApplication::translate("History", ", collected with TAKE WIN: %1").arg(g.takeWin);
        text(kMargin, y, width, 20, total, textFont(10, true), kText);
        y += 28;
    }
    if (g.jackpotTier >= 0) {
        anything = true;
        heading(QCoreApplication::translate("History", "Jackpot"));
        text(kMargin, y, width, 22,
             QStringLiteral("%1   %2   (%3)").arg(tierName(g.jackpotTier)).arg(g.jackpot).arg(dollars(g.jackpot)),
             textFont(11, true), kWon);
        y += 30;
    }
    if (g.gambleStake > 0) {
        anything = true;
        heading(QCoreApplication::translate("History", "Gamble: %1 staked").arg(g.gambleStake));
        int cx = kMargin;
        for (const GambleCard& c : g.gamble) {
            // The cards go left to right, 124 pixels apart; a card whose 120-pixel block would
            // pass the right margin starts a new row 58 lower.
            if (cx + 120 > width - kMargin) {
                cx = kMargin;
                y += 58;
            }
            picture(p, QStringLiteral("imagelistcards_%1").arg(c.card), QRect(cx, y, 34, 51));
            text(cx + 40, y + 2, 80, 18, guessName(c), textFont(9, true), kText);
            text(cx + 40, y + 18, 80, 18,
                 c.won ? QCoreApplication::translate("History", "won %1").arg(c.stakeAfter)
                       : QCoreApplication::translate("History", "lost"),
                 textFont(9), c.won ? kWon : kLost);
            text(cx + 40, y + 34, 80, 16, suitName(c.card), textFont(8), kDim);
            cx += 124;
        }
        // The row of the last card is stepped over only when cards were drawn.
        if (!g.gamble.empty())
            y += 58;
        // A negative collected amount means the gamble never finished, which only the newest game
        // can still be doing. Zero means the stake was lost, and a positive amount was collected,
        // either normally or when the game was closed.
        QString end =
            g.gambleCollected < 0
                ? (newest_ ? QCoreApplication::translate("History", "Still on the gamble screen")
                           : QCoreApplication::translate("History", "The game ended on the gamble screen"))
            : g.gambleCollected == 0 ? QCoreApplication::translate("History", "The stake was lost")
            : g.collectedAtExit
                ? QCoreApplication::translate("History", "Collected %1 when the game was closed").arg(g.gambleCollected)
                : QCoreApplication::translate("History", "Collected %1").arg(g.gambleCollected);
        text(kMargin, y, width, 20, end, textFont(10, true), g.gambleCollected > 0 ? kWon : kText);
        y += 28;
    }
    if (!anything) {
        text(kMargin, y, width, 20, QCoreApplication::translate("History", "No feature followed this spin."),
             textFont(10), kDim);
        y += 24;
    }
    // The returned height includes the bottom margin; setGame and sizeHint rely on it.
    return y + kMargin;
}

} // namespace zandor
