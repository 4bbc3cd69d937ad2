#pragma once
// What a screen reader says of the game on its own, once each: a win when its
// spin has settled (never the steps of the win counter), the start and end of
// the free-spin feature, a mystery jackpot and its tier, a gamble's result and
// the not-enough-credit message. check() looks at the window as it stands and
// tells what happened since it last looked; it is meant to look after every
// change of the window (a spin is seen settling as the tick timer, stopped by
// the draw while the reels move, runs again), and looking often costs little.
#include "MainWindow.h"

#include <cstdint>
#include <string>

namespace zandor {

class Announcements {
public:
    explicit Announcements(const MainWindow& w);

    // What happened since the last look ("" when nothing did), sentences
    // joined in the order they happened in the game.
    std::string check();

private:
    struct Look {
        bool settled = false;
        bool freeSpins = false;
        bool jackpotRun = false;
        bool jackpotWon = false;
        std::int16_t cards = 0;
        bool gambleResult = false;
        bool noMoney = false;
    };
    Look look() const;
    std::string jackpotTier() const;

    const MainWindow& w_;
    Look last_;
};

} // namespace zandor
