#pragma once
// A spin is always the click of one of six program-only buttons play(1..6), one
// per bet size; bet pictures, the space bar, autoplay and the free-spin timer
// press them. The click runs the whole spin before it returns.

namespace zandor {

class Credits;
class Jackpots;
class MainWindow;
class OutcomeDraw;
class PaylineViewer;

class SpinRequest {
public:
    SpinRequest(MainWindow& window, OutcomeDraw& draw, Credits& credits, Jackpots& jackpots, PaylineViewer& viewer)
        : w(window), draw(draw), credits(credits), jackpots(jackpots), viewer(viewer)
    {
    }

    // Click of play(k). A press while a spin is under way (a timer or a key let
    // in where the spin lets pending events run) starts nothing: one spin at a time.
    void click(int k);
    // Key press seen by the window; may turn the key into a space.
    void keyPress(int& keyCode);
    // Presses the spin button of the current bet per line (nothing for another bet).
    void pressCurrentBet();
    // True from the start of a spin request until it returns.
    bool underWay() const { return underWay_; }

private:
    void request(int k);
    // True while the take-win button waits for the player to collect a finished
    // feature (also while the payline viewer hides it). A spin would clear the
    // uncollected feature total, so no spin is requested then: neither by a spin
    // button nor by a key.
    bool collectPending() const;
    // True while the gamble screen is up: the stake at risk is out of the credit
    // and a spin would clear it, so the gamble is finished first (a guess or
    // TAKE WIN).
    bool gambleShowing() const;
    // True while a jackpot won by a paid spin is being decided and paid: no spin
    // is requested then either, so nothing interrupts it.
    bool jackpotPending() const;
    // True while the payline viewer is open. The viewer switches keyboard play
    // off, but the tick timer switches it back on; a key then still spins no
    // reels the viewer hides (nor over a feature total whose take-win button
    // the viewer hides).
    bool viewerOpen() const;
    // Short credit: the not-enough-credit panel.
    void refuse();
    // A credit so large that the spin's largest win would not fit in it.
    bool creditHoldsTheLargestWin() const;
    void refuseTooLarge();
    // After a refusal: the inserts, bet pictures and line buttons in reach, the
    // spin buttons not, autoplay off.
    void giveBackControls();
    void disableForSpin();
    void enableAfterSpin();

    MainWindow& w;
    OutcomeDraw& draw;
    Credits& credits;
    Jackpots& jackpots;
    PaylineViewer& viewer;
    bool underWay_ = false;
};

} // namespace zandor
