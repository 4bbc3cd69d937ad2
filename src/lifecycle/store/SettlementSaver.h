#pragma once
// Keeps the player's record in the store as money settles, so that a game
// killed at any moment starts again from the last settlement: a paid spin, a
// feature or a gamble collected (or a gamble lost), a jackpot paid, coins or a
// note inserted, another player slot chosen.
//
// The composition root runs the handlers that move money through around().
// Once the outermost of them has returned (the game's history has noted what
// it did by then), the record as it stands with nothing in flight is handed to
// the store when it differs from the one handed over before. The store writes
// it later, on a thread of its own; handing it over costs the window's thread
// a copy of the record.
//
// Nothing in flight: a stake on the gamble screen is counted back into the
// credit (the gamble is as if not played) unless a card drawn has lost it, the win of a free-spin feature not
// yet collected is not counted as won, and a jackpot decided but not yet paid
// is not counted as won.
#include "PlayerRecord.h"
#include "window/Modzandor.h"

#include <functional>

namespace zandor {

class BallRun;
class Gamble;
class MainWindow;

class SettlementSaver {
public:
    SettlementSaver(MainWindow& window, Gamble& gamble, BallRun& ball);

    // Runs a handler; afterwards, unless another handler runs around this one,
    // saves the settled record when it changed.
    void around(const std::function<void()>& handler);
    // The record as it stands with nothing in flight.
    Modzandor settled() const;
    // Saves the settled record now when it changed (and no handler is running).
    void settle();
    // Saves the settled record now when it changed, also inside a handler (a
    // settlement that is final before the handler ends).
    void settleNow();
    // The record just loaded or saved elsewhere counts as handed over.
    void noteSaved();
    // After the last save of the game: nothing more is handed over.
    void stop() { stopped_ = true; }
    // True while a handler runs through around().
    bool busy() const { return depth_ > 0; }
    // Records handed over so far.
    long saves() const { return saves_; }

private:
    MainWindow& w;
    Gamble& gamble;
    BallRun& ball;
    int depth_ = 0;
    bool stopped_ = false;
    bool have_ = false;
    Modzandor last_;
    long saves_ = 0;
};

} // namespace zandor
