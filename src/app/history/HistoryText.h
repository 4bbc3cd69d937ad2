#pragma once
// The words and figures the history window shows of a game.
#include "lifecycle/history/GameRecord.h"

#include <QCoreApplication>
#include <QLocale>
#include <QDateTime>
#include <QString>

namespace zandor::history {

// "1234" and, for a whole number of dollars or cents, "$ 12.34"; with the
// decimal sign and digit grouping of the game's language ("$ 1.234,56" in
// German; the game sets the default locale to it).
inline QString coins(std::int64_t n) { return QString::number(n); }
inline QString dollars(std::int64_t n)
{
    const QLocale locale;
    const QString sign = n < 0 ? QStringLiteral("-") : QString();
    const std::int64_t a = n < 0 ? -n : n;
    QString text = sign + QStringLiteral("$ ") + locale.toString(qlonglong(a / 100));
    if (a % 100)
        text += locale.decimalPoint() + QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
    return text;
}
inline QString when(std::int64_t ms)
{
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms), QStringLiteral("d MMM yyyy, HH:mm:ss"));
}
inline QString timeOfDay(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss"));
}
inline QString tierName(int tier)
{
    switch (tier) {
    case 0:
        return QCoreApplication::translate("History", "MINOR");
    case 1:
        return QCoreApplication::translate("History", "MAJOR");
    case 2:
        return QCoreApplication::translate("History", "GRAND");
    }
    return {};
}
inline QString suitName(int suit)
{
    switch (suit) {
    case 1:
        return QCoreApplication::translate("History", "Hearts");
    case 2:
        return QCoreApplication::translate("History", "Clubs");
    case 3:
        return QCoreApplication::translate("History", "Diamonds");
    case 4:
        return QCoreApplication::translate("History", "Spades");
    }
    return {};
}
inline QString guessName(const GambleCard& g)
{
    return g.guess == 'R'   ? QCoreApplication::translate("History", "Red")
           : g.guess == 'B' ? QCoreApplication::translate("History", "Black")
                            : suitName(g.suit);
}
// Everything the game paid out: the spin or the feature, a jackpot, and what the gamble made of it.
inline std::int64_t totalWin(const GameRecord& g)
{
    std::int64_t won = g.freeSpins.empty() ? g.spin.win : g.featureWin();
    if (g.gambleStake > 0 && g.gambleCollected >= 0)
        won += g.gambleCollected - g.gambleStake;
    if (g.jackpotTier >= 0)
        won += g.jackpot;
    return won;
}
// What a game was, in one line.
inline QString summary(const GameRecord& g)
{
    QString text = QCoreApplication::translate("History", "bet %1, won %2").arg(g.bet()).arg(totalWin(g));
    if (!g.freeSpins.empty())
        text += QCoreApplication::translate("History", ", free spins");
    if (g.jackpotTier >= 0)
        text +=
            QStringLiteral(", ") + QCoreApplication::translate("History", "%1 jackpot").arg(tierName(g.jackpotTier));
    if (g.gambleStake > 0)
        text += QCoreApplication::translate("History", ", gambled");
    return text;
}
inline QString symbolId(int symbol)
{
    switch (symbol) {
    case 11:
        return QStringLiteral("wild");
    case 12:
        return QStringLiteral("scatter");
    case 13:
        return QStringLiteral("bell");
    }
    return QStringLiteral("symbol_%1").arg(symbol);
}

} // namespace zandor::history
