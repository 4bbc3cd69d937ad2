#pragma once
// The 25 paylines over five reels of three rows, the per-reel row lists derived
// from them and the reel codes.
#include "window/Cells.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zandor {

struct Paylines {
    static constexpr int kLines = 25;
    static constexpr int kReels = 5;

    // Row (1 top, 2 middle, 3 bottom) of payline line (1..25) on reel (1..5).
    static int row(int line, int reel);
    // Cell of payline line on reel.
    static int cell(int line, int reel) { return Cells::number(reel, row(line, reel)); }
    // Reel codes 8, 7, 6, 10, 20: sums of distinct codes name the set of reels.
    static constexpr std::int16_t reelCode(int reel)
    {
        constexpr std::int16_t codes[6] = {0, 8, 7, 6, 10, 20};
        return codes[reel];
    }
    // The paylines passing a row of a reel, in ascending order.
    static const std::vector<int>& rowLines(int reel, int row);
};

} // namespace zandor
