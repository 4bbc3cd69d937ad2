#pragma once
// The 25 paylines over five reels of three rows, the per-reel row lists derived
// from them, the serpentine cell numbers and the reel codes.
#include <array>
#include <cstdint>
#include <vector>

namespace zandor {

struct Paylines {
    static constexpr int kLines = 25;
    static constexpr int kReels = 5;

    // Row (1 top, 2 middle, 3 bottom) of payline line (1..25) on reel (1..5).
    static int row(int line, int reel);
    // Cell number (1..15) of a row on a reel: reels 1, 3, 5 count top to bottom,
    // reels 2 and 4 bottom to top.
    static constexpr int cellNumber(int reel, int row)
    {
        return (reel - 1) * 3 + ((reel % 2 == 1) ? row : 4 - row);
    }
    // Cell of payline line on reel.
    static int cell(int line, int reel) { return cellNumber(reel, row(line, reel)); }
    // Reel of a cell number, and its row.
    static constexpr int reelOfCell(int cell) { return (cell - 1) / 3 + 1; }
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
