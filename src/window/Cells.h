#pragma once
// The 15 symbol cells of the five reels. Cells are numbered in a serpentine:
// reels 1, 3 and 5 count top to bottom, reels 2 and 4 bottom to top, so the
// top row reads 1, 6, 7, 12, 13 and the bottom row 3, 4, 9, 10, 15. The cell
// boxes over the reels and the outcome's per-reel cell records use these numbers.

namespace zandor {

struct Cells {
    // Height of one cell, and the width of a reel window, in twips.
    static constexpr int kTwips = 1875;

    // Cell number (1..15) of a row (1 top, 2 middle, 3 bottom) on a reel (1..5).
    static constexpr int number(int reel, int row) { return (reel - 1) * 3 + ((reel % 2 == 1) ? row : 4 - row); }
    // Reel (1..5) of a cell number.
    static constexpr int reelOf(int cell) { return (cell - 1) / 3 + 1; }
    // Row (1..3) of a cell number.
    static constexpr int rowOf(int cell)
    {
        const int k = (cell - 1) % 3 + 1;
        return reelOf(cell) % 2 == 1 ? k : 4 - k;
    }
};

static_assert(Cells::number(2, 3) == 4 && Cells::number(4, 1) == 12 && Cells::rowOf(12) == 1 && Cells::rowOf(9) == 3);

} // namespace zandor
