#pragma once
// The values every window of the game reaches: the current player's record (saved
// under keys of the same names), the jackpot pools, and a few run-time values.
#include <array>
#include <cstdint>
#include <string>

namespace zandor {

struct Modzandor {
    // Saved with the player record.
    std::int32_t bank = 0;           // credit in coins
    std::int32_t games = 0;          // paid spins played
    std::int32_t wager = 0;          // coins bet in total
    std::int32_t total = 0;          // coins won in total, jackpots excluded
    std::int32_t amountinvested = 0; // coins inserted in total
    std::int16_t howmanyspins = 0;   // free-spin features won
    std::int16_t soundonoff = 0;     // -1 on, 0 off
    std::int16_t machinepay = 0;     // 5, 3 or 2: a big outcome is kept 1 time in machinepay
    std::int16_t winroll = 0;        // 1 the win meter rolls up
    std::int16_t reelspeed = 0;      // 1, 2, 4, 8 or 10 (1 fastest)
    std::string currentplayer;
    std::int32_t grand = 0, major = 0, minor = 0; // jackpot pools, shared with the family's games
    std::int16_t grandwon = 0, majorwon = 0, minorwon = 0;

    // Run-time only.
    std::string PlayerSlot = "1";
    std::int32_t JackpotAward = 0;
    std::int16_t FlashPhase = 0; // line-flash phase; also a loop index of several handlers
};

} // namespace zandor
