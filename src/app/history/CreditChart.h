#pragma once
// The credit over the slot's last games (up to 1,000), with the coins inserted
// in that time on a scale of their own; the game shown in the window is marked,
// and the pointer over the credit line shows that game's bet, win and credit in
// a note beside it.
#include "lifecycle/history/GameRecord.h"

#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include <deque>
#include <vector>

class QLabel;

namespace zandor {

class CreditChart : public QChartView {
public:
    // games newest first (the inserts among them are not games).
    explicit CreditChart(const std::deque<GameRecord>& games, QWidget* parent = nullptr);
    // Marks the game at this place in the list (0 the newest record); an insert marks none.
    void mark(int newest);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    // The game (1 the oldest shown) nearest the pointer on the credit line, or 0.
    int gameAt(QPointF pointer) const;
    void placeTip(QPoint pointer);
    // Game number n (1 the oldest).
    const GameRecord& game(int n) const { return games_[played_[n - 1]]; }

    const std::deque<GameRecord>& games_;
    std::vector<std::size_t> played_; // the games' places in games_, the oldest first
    QScatterSeries* marker_ = nullptr;
    QLineSeries* credit_ = nullptr;
    int tipFor_ = 0;
    QLabel* tip_ = nullptr;
    int first_ = 0; // the number of the oldest game shown
};

} // namespace zandor
