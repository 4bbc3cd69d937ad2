#pragma once
// The reel strip pictures, which have no artwork of their own: strip_r (reels
// 1..5) and freestrip_r (the free strips of reels 1..3) are a column of 29
// cells of 125 design pixels. Cell 1 is the neutral filler above the strip,
// cells 2..25 hold strip positions 1..24, and cells 26..29 repeat positions
// 1..4, so a reel spinning past the end of its strip shows symbols, not a gap.
#include "core/PictureRef.h"

#include <string>

namespace zandor {

struct StripPicture {
    static constexpr int kCells = 29;
    static constexpr double kCellPixels = 125;

    // True for a picture composed here.
    static bool isStrip(const PictureRef& picture);
    // Artwork id of cell (1..29) of the strip picture; empty outside the strip.
    static std::string cellId(const PictureRef& picture, int cell);
    // Artwork id of a symbol (Symbol values 1..13).
    static std::string symbolId(int symbol);
};

} // namespace zandor
