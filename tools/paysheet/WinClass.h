#pragma once
// Stop combinations that share everything the pay sheet reads of an outcome.
#include <cstdint>

namespace zandor::paysheet {

struct WinClass {
    std::int32_t win = 0;       // SpinWin at one coin per line
    std::int16_t scatters = 0;  // ScatterCount
    bool multiplierDraw = false; // as a free spin, the outcome draws a new multiplier
    std::int16_t jackpotCoins = 0; // reel-3 coin sides (0..2) with which it starts a jackpot
    bool big = false;           // the payout control may throw it away
    std::uint64_t count = 0;    // stop combinations
};

} // namespace zandor::paysheet
