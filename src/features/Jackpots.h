#pragma once
// The mystery jackpots and the window's general tick timer. Three counting bells
// on reels 1-3 of a paid spin start a jackpot: the bells swing for about five
// seconds, then the jackpot frame covers the reels and the ball run decides the
// pool (BallRun). The tick timer paces idle time (autoplay and free spins wait on
// IdleTicks), switches keyboard play back on and keeps the pool labels current.

namespace zandor {

class BallRun;
class JackpotPools;
class MainWindow;

class Jackpots {
public:
    Jackpots(MainWindow& window, JackpotPools& pools, BallRun& ball) : w(window), pools(pools), ball(ball) {}

    // The payout control kept an outcome: a paid spin with three counting bells
    // owes a jackpot from now on.
    void outcomeKept();
    // Settlement of a paid spin with three counting bells: the trigger symbols
    // start swinging.
    void start();
    // Every paid spin settled outside free spins.
    void growPools();
    // True from a jackpot's kept outcome until its pool is paid.
    bool running() const;
    // The game ends: a jackpot still owed is paid now.
    void payAtExit();

    // One tick of tmrbell: the trigger symbols swing, then the ball run begins.
    void bellTick();
    // One tick of tmrtick (every 100 ms while on).
    void tick();

    // Ticks of the tick timer's cycle after which the ball run begins.
    static constexpr int kBellCycle = 50;

private:
    MainWindow& w;
    JackpotPools& pools;
    BallRun& ball;
};

} // namespace zandor
