#pragma once
// The mystery jackpots and the window's general tick timer. The tick timer paces
// idle time (autoplay and free spins wait on IdleTicks), switches keyboard play
// back on and keeps the pool labels current. The pools' growth and the ball run
// are not built yet.

namespace zandor {

class MainWindow;

class Jackpots {
public:
    explicit Jackpots(MainWindow& window) : w(window) {}

    // Three counting bells on a paid spin.
    void start() {}
    // Every paid spin settled outside free spins.
    void growPools() {}
    // One tick of tmrtick (every 100 ms while on).
    void tick();

private:
    MainWindow& w;
};

} // namespace zandor
