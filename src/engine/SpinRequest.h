#pragma once
// A spin is always the click of one of six program-only buttons play(1..6), one
// per bet size; bet pictures, the space bar, autoplay and the free-spin timer
// press them. The click runs the whole spin before it returns.

namespace zandor {

class Credits;
class MainWindow;
class OutcomeDraw;

class SpinRequest {
public:
    SpinRequest(MainWindow& window, OutcomeDraw& draw, Credits& credits) : w(window), draw(draw), credits(credits) {}

    // Click of play(k). Nothing starts where the player may not spin (see
    // PlayerActions): over a win waiting to be collected, a gamble stake or a
    // jackpot, nor while a spin is under way (a timer or a key let in where the
    // spin lets pending events run): one spin at a time.
    void click(int k);
    // Key press seen by the window; may turn the key into a space. The viewer
    // switches keyboard play off, but the tick timer switches it back on; a key
    // then still spins no reels the viewer hides.
    void keyPress(int& keyCode);
    // Presses the spin button of the current bet per line (nothing for another bet).
    void pressCurrentBet();
    // True from the start of a spin request until it returns.
    bool underWay() const { return underWay_; }

private:
    void request(int k);
    // Short credit: the not-enough-credit panel.
    void refuse();
    // A credit so large that the spin's largest win would not fit in it.
    bool creditHoldsTheLargestWin() const;
    void refuseTooLarge();
    // After a refusal: the inserts, bet pictures and line buttons in reach, the
    // spin buttons not, autoplay off.
    void giveBackControls();
    void disableForSpin();

    MainWindow& w;
    OutcomeDraw& draw;
    Credits& credits;
    bool underWay_ = false;
};

} // namespace zandor
