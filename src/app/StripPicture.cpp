/*
 * Gives each cell of a composed reel strip picture its artwork id. The cell number is turned into
 * a strip position, and the symbol at that position of the picture's reel is looked up.
 */
#include "StripPicture.h"

#include "engine/rules/ReelStrips.h"

namespace zandor {

bool StripPicture::isStrip(const PictureRef& p)
{
    return (p.set == "strip" && p.index >= 1 && p.index <= 5) || (p.set == "freestrip" && p.index >= 1 && p.index <= 3);
}

std::string StripPicture::symbolId(int symbol)
{
    switch (symbol) {
    case Wild:
        return "wild";
    case Scatter:
        return "scatter";
    case Bell:
        return "bell";
    default:
        // Any other value that is not a line symbol has no artwork and gives an empty id.
        return isLineSymbol(symbol) ? "symbol_" + std::to_string(symbol) : std::string();
    }
}

std::string StripPicture::cellId(const PictureRef& p, int cell)
{
    if (!isStrip(p) || cell < 1 || cell > kCells)
        return {};
    if (cell == 1)
        return "filler";
    // Cell 2 gives position 1. A cell past the strip's end wraps back by kPositions, so with 24
    // positions cell 27 gives 26, and then 2.
    int position = cell - 1;
    if (position > ReelStrips::kPositions)
        position -= ReelStrips::kPositions;
    return symbolId(ReelStrips::cell(p.index, position, p.set == "freestrip").symbol);
}

} // namespace zandor
