#pragma once
// The mystery jackpot once it has been won: the ball runs round the 16 stations
// of the jackpot frame (the rest of a lap, a fast lap, then a slowing lap to the
// drawn station), the won tier's picture sparkles for six seconds while the ball
// blinks, and the pool is paid into the credit and starts again from its seed.
//
// The jackpot is owed from the moment the payout control keeps its outcome until
// it is paid; the end of the game pays one that is still owed.
#include "features/rules/JackpotRules.h"

namespace zandor {

class Credits;
class JackpotPools;
class MainWindow;

class BallRun {
public:
    BallRun(MainWindow& window, JackpotPools& pools, Credits& credits) : w(window), pools(pools), credits(credits) {}

    enum class Stage {
        Idle,    // no jackpot
        Owed,    // a kept outcome won one; its sequence has not begun
        Running, // the trigger symbols swing or the ball runs
        Stopped, // the ball stopped: the tier is won and shown, not yet paid
    };
    Stage stage() const { return stage_; }
    // The tier the ball stopped on (the last one won).
    JackpotRules::Tier tier() const { return tier_; }

    // The payout control kept an outcome that starts a jackpot.
    void owe();
    // The ball's state is reset and the station after which its first lap starts
    // is drawn; the three balls are hidden.
    void begin();
    // One tick of tmrdecidejackpot.
    void runTick();
    // One tick of tmrshowjackpot: 60 of them show the won tier, then it is paid.
    void showTick();
    // The game ends: a jackpot still owed is decided at once (its station drawn
    // unless the slowing lap has drawn it), paid, and its pool reset. A jackpot
    // paid so is not started again by the handler the end interrupted.
    void payAtExit();

    // Ticks of the win display.
    static constexpr int kShowTicks = 60;

private:
    void place(int station);
    void stop(int station);
    void pay();

    MainWindow& w;
    JackpotPools& pools;
    Credits& credits;
    Stage stage_ = Stage::Idle;
    bool paidAtExit_ = false;
    JackpotRules::Tier tier_ = JackpotRules::Minor;
};

} // namespace zandor
