#pragma once
// Autoplay repeats the current bet: once switched on it presses the spin button
// of the bet per line whenever the last spin has been settled and 15 idle ticks
// (1.5 s) have passed, until the player switches it off or a spin is refused
// (short credit, or a credit that could not take the spin's largest win). A
// finished free-spin feature is collected by pressing take-win, and nothing is
// pressed while the feature plays its own spins or a mystery jackpot runs. The
// first time it is ever switched on, a notice explains it; a flag in the store,
// shared by every player slot, remembers that it was shown.
#include <cstdint>
#include <functional>

namespace zandor {

class MainWindow;

class Autoplay {
public:
    explicit Autoplay(MainWindow& window) : w(window) {}

    static constexpr const char* kNoticeTitle = "Slots_zandor";
    // The notice, its lines ended by carriage returns.
    static const char* const kNotice;

    // The notice flag in the store: reads it into `seen` (an absent or unreadable
    // flag leaves it as it is), and records that the notice was shown. Set by the
    // owner of the store; without them the notice shows once per run.
    std::function<void(std::int16_t& seen)> readNoticeFlag;
    std::function<void()> writeNoticeFlag;

    void switchOn();      // MouseDown of autoplayon
    void onButtonUp();    // MouseUp of autoplayon
    // MouseDown of autoplayoff. Pressed while a spin runs (the spin lets pending
    // events run), it leaves the controls to the end of that spin: a line button
    // in reach then would change the bet the spin takes.
    void switchOff();
    void offButtonUp();   // MouseUp of autoplayoff
    void tick();          // tmrautospin

private:
    void pressCurrentBet();

    MainWindow& w;
};

} // namespace zandor
