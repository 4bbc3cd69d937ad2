#pragma once
// The game history window: the last ten games of the current player slot,
// newest first, one shown in full at a time (the arrow keys step through them),
// and below them the credit over the slot's last 1,000 games.
#include "app/HistoryModule.h"

#include <QDialog>

#include <vector>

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
    // Sized and placed to lie on the screen it opens on.
    void fitScreen();

    std::deque<GameRecord> games_; // a copy: the game plays on while the window is open
    std::vector<int> numbers_;     // each record's game number (an insert: the game before it)
    int newestGame_ = -1;          // the place of the newest game in games_
    QListWidget* list_ = nullptr;
    GameDetail* detail_ = nullptr;
    CreditChart* chart_ = nullptr;
};

} // namespace zandor
