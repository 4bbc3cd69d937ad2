#pragma once
// The values a game starts from where nothing else sets them: the payout
// setting, the reel speed and the bet. The start of the program, the start of
// the game, a settlement that finds no speed and a deleted player's details all
// take them from here.
#include "Modzandor.h"
#include "WindowState.h"

#include <cstdint>

namespace zandor {

struct PlayDefaults {
    static constexpr std::int16_t kMachinePay = 5; // a big outcome kept 1 time in 5
    static constexpr std::int16_t kReelSpeed = 1;  // the fastest
    static constexpr std::int16_t kLinesPlayed = 25;
    static constexpr std::int16_t kCoinsPerLine = 1;

    // A program's values before any player's record is read.
    static void start(Modzandor& m)
    {
        m.machinepay = kMachinePay;
        m.reelspeed = kReelSpeed;
    }
    // A payout setting left unset and a speed below the fastest take their defaults.
    static void fillIn(Modzandor& m)
    {
        if (m.machinepay == 0)
            m.machinepay = kMachinePay;
        if (m.reelspeed < 1)
            m.reelspeed = kReelSpeed;
    }
    // The bet a game starts with: every line at one coin.
    static void bet(WindowState& st)
    {
        st.LinesPlayed = kLinesPlayed;
        st.CoinsPerLine = kCoinsPerLine;
    }
};

} // namespace zandor
