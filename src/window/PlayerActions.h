#pragma once
// What the player may do now, read from the window's state and controls, and the
// controls handed back once a spin, a feature, a gamble or autoplay is over. Every
// guard of the game asks here, so each question has one answer.
//
// Three facts belong to parts above the window: whether a spin request is under
// way, whether a mystery jackpot is owed or running, and whether the payline viewer
// is open. The composition root gives them; without them they read as false.
#include <cstdint>
#include <functional>

namespace zandor {

class MainWindow;

class PlayerActions {
public:
    explicit PlayerActions(MainWindow& window) : w(window) {}
    PlayerActions(const PlayerActions&) = delete;
    PlayerActions& operator=(const PlayerActions&) = delete;

    // The value of AutoplayState while autoplay is on (0 while it is off).
    static constexpr std::int16_t kAutoplayOn = 10;

    std::function<bool()> spinUnderWay;
    std::function<bool()> jackpotRunning;
    std::function<bool()> viewerOpen;

    // --- What is going on.
    bool autoplayOn() const;
    bool freeSpinsRunning() const;
    // The gamble screen is up: its stake is out of the credit until a guess or
    // TAKE WIN closes it.
    bool gambleShowing() const;
    // A finished free-spin feature's total waits for the take-win button (also
    // while the payline viewer hides the button).
    bool winWaiting() const;
    bool spinRunning() const { return ask(spinUnderWay); }
    bool jackpotDue() const { return ask(jackpotRunning); }
    bool viewing() const { return ask(viewerOpen); }
    // A spin, free spins or a jackpot is running: the game's menu offers nothing
    // that would interrupt it.
    bool busy() const;

    // --- What the player may do.
    // A spin would run over something: a win to collect, a gamble stake, a jackpot.
    bool spinHeldBack() const;
    // A spin button's press starts a spin (one at a time).
    bool maySpin() const;
    // A key press at the window may spin: not in free spins (their timer spins) nor
    // with the payline viewer open.
    bool maySpinByKey() const;
    // The options window may open: not in free spins or autoplay, not with a stake
    // on the gamble screen, nor while money is on its way to the credit (a jackpot,
    // a feature total, inserted coins).
    bool mayOpenOptions() const;
    // Autoplay's tick may act (press take-win or a spin button): autoplay on, and
    // neither free spins (their own timer plays them) nor a jackpot running.
    bool autoplayMayAct() const;

    // --- Changes.
    void setAutoplay(bool on);
    // The spin buttons, bet pictures, line buttons and the money inserts in reach.
    void giveBackSpinControls();
    // The same out of reach.
    void takeSpinControls();

private:
    static bool ask(const std::function<bool()>& fact) { return fact && fact(); }

    MainWindow& w;
};

} // namespace zandor
