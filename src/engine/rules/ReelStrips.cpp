/*
 * Holds the symbol at each of the 24 positions of the five reels and derives the free strips from
 * them. On reels 1-3, a bell is replaced by a line symbol marked as standing in the bell's place,
 * which OutcomeRecorder reads to record the bell cell.
 */
#include "ReelStrips.h"

namespace zandor {

namespace {
using S = Symbol;
constexpr S B = Bell, W = Wild, X = Scatter;

// Columns are reels 1..5, rows positions 1..24.
constexpr std::array<std::array<S, 5>, 24> kStrips{{
    {Symbol4, Symbol3, X, Symbol5, Symbol3},
    {Symbol1, W, Symbol3, Symbol4, Symbol7},
    {Symbol2, Symbol2, Symbol6, Symbol9, Symbol2},
    {Symbol3, Symbol6, Symbol7, Symbol2, Symbol6},
    {Symbol7, Symbol3, Symbol4, Symbol3, Symbol4},
    {Symbol1, Symbol1, B, Symbol9, Symbol5},
    {Symbol5, Symbol6, Symbol5, X, Symbol1},
    {B, Symbol9, Symbol7, Symbol5, Symbol8},
    {Symbol6, X, Symbol9, Symbol4, X},
    {Symbol9, Symbol5, Symbol4, Symbol6, Symbol5},
    {Symbol3, Symbol4, W, W, Symbol3},
    {X, Symbol6, Symbol3, Symbol1, Symbol9},
    {Symbol1, Symbol1, Symbol7, Symbol3, Symbol6},
    {Symbol9, Symbol10, Symbol1, Symbol2, Symbol4},
    {Symbol6, Symbol2, Symbol6, Symbol7, Symbol1},
    {Symbol10, B, Symbol5, Symbol3, Symbol7},
    {B, Symbol7, Symbol8, Symbol1, Symbol5},
    {Symbol4, Symbol10, Symbol10, Symbol8, Symbol10},
    {Symbol2, B, Symbol3, Symbol10, Symbol8},
    {Symbol7, Symbol1, Symbol5, Symbol3, Symbol9},
    {Symbol10, Symbol8, Symbol1, Symbol5, Symbol2},
    {Symbol8, Symbol9, Symbol2, Symbol6, Symbol1},
    {Symbol3, Symbol3, Symbol4, Symbol7, Symbol3},
    {Symbol7, Symbol5, Symbol3, Symbol4, Symbol7},
}};

// What each bell becomes on the free strips: reel 1 positions 8 and 17, reel 2
// positions 16 and 19, reel 3 position 6.
constexpr S freeBell(int reel, int position)
{
    // The replacement depends on the reel alone; the position is accepted but unused, so every
    // bell of one reel turns into the same symbol.
    if (reel == 1)
        return Symbol1;
    if (reel == 2)
        return Symbol6;
    (void)position;
    return Symbol3;
}
} // namespace

// There is no range check, so position must be 1..24; a stop of at most 22 keeps s+2 inside that
// range. On the free strip, reel 3 position 6 gives Symbol3 marked as a bell place.
StripCell ReelStrips::cell(int reel, int position, bool free)
{
    const S s = kStrips[position - 1][reel - 1];
    if (s == Bell && free && reel <= 3)
        return {freeBell(reel, position), true};
    return {s, false};
}

} // namespace zandor
