#pragma once
// The winning-line flash: after a win, each played payline that won is shown for
// five ticks of tmrlineflash, one after the other in ascending order and round
// again, until the next spin. On an on-phase tick the payline is drawn in its
// colour, its marker is hidden and its winning symbols are covered by their cell
// boxes; on an off-phase tick the line goes, the marker comes back and the
// symbols show. A payline's ticks run on, off, on, off, off (the first payline
// after a spin: off, on, off, on, off). A wild among the winning symbols keeps
// its cell box shown, where its own animation runs.

namespace zandor {

class MainWindow;

class FlashCycle {
public:
    explicit FlashCycle(MainWindow& window) : w(window) {}

    // One tick of tmrlineflash. With no played payline won it switches the timer
    // off and draws nothing; otherwise it draws one step, lets pending events run
    // and holds the window for 150 ms.
    void tick();

    static constexpr int kTicksPerLine = 5;
    static constexpr int kPauseMs = 150;

private:
    bool anyPlayedLineWon() const;
    void chooseLine();
    void highlightCells();

    MainWindow& w;
};

} // namespace zandor
