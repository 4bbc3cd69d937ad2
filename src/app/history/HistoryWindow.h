#pragma once
// The game history window: the last ten games of the current player slot,
// newest first, one shown in full at a time (the arrow keys step through them),
// and below them the credit over the slot's last 1,000 games.
#include "app/HistoryModule.h"

#include <QDialog>

class QListWidget;

namespace zandor {

class CreditChart;
class GameDetail;

class HistoryWindow : public QDialog {
public:
    explicit HistoryWindow(const HistoryWindowInput& input);
    // The game shown, 0 the newest.
    void show(int newest);
    int shown() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::deque<GameRecord> games_; // a copy: the game plays on while the window is open
    QListWidget* list_ = nullptr;
    GameDetail* detail_ = nullptr;
    CreditChart* chart_ = nullptr;
};

} // namespace zandor
