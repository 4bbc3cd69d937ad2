#pragma once
// The five reel strips of 24 positions, and the free strips of reels 1 to 3 used
// while free spins are awarded.
#include "Symbol.h"

#include <array>

namespace zandor {

struct ReelStrips {
    static constexpr int kPositions = 24;
    static constexpr int kStops = 22;   // stop s shows positions s, s+1, s+2

    // Position p (1..24) of reel r (1..5); free selects the free strip of reels 1-3.
    static StripCell cell(int reel, int position, bool free);
    // Symbol in row (1 top, 2 middle, 3 bottom) of reel r at stop s.
    static StripCell atStop(int reel, int stop, int row, bool free) { return cell(reel, stop + row - 1, free); }
};

} // namespace zandor
