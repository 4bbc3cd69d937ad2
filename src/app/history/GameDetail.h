#pragma once
// One game of the history drawn in full: when, the bet, the 15 symbols as they
// stopped, the winning lines and the win, and what followed (each free spin with
// its multiplier, a jackpot, each gamble card, the take-win).
#include "app/HistoryModule.h"

#include <QWidget>

namespace zandor {

class GameDetail : public QWidget {
public:
    explicit GameDetail(HistoryWindowInput input, QWidget* parent = nullptr);
    // The game shown (null for none), its number among the slot's games, and
    // whether it is the newest game (one that may still be under way).
    void setGame(const GameRecord* game, int number, bool newest = false);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Lays out or paints (painter null: only measures); returns the height used.
    int draw(QPainter* p) const;
    void picture(QPainter* p, const QString& id, QRect place) const;

    HistoryWindowInput input_;
    const GameRecord* game_ = nullptr;
    int number_ = 0;
    bool newest_ = false;
};

} // namespace zandor
