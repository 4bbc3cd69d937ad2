#pragma once
// Turns drawn reel stops into the outcome records the settlement reads: where the
// scatters, wilds and bells stand, how many count, and the line code of every
// line symbol on every payline. Pure and allocation-free, so the pay-sheet tools
// evaluate outcomes with exactly the code the game plays with.
#include "WindowState.h"

namespace zandor {

struct OutcomeRecorder {
    // Clears the records of the previous outcome (cells, counts, line codes and
    // the win lengths of every line).
    static void reset(WindowState& st);
    // Records reel r (1..5) at stop s (1..22). free: reels 1-3 use their free
    // strips; freeSpinMode: bells are not counted. For reel 3 a bell counts only
    // when st.BellCoin is 1.
    static void recordReel(WindowState& st, int reel, int stop, bool free, bool freeSpinMode);
};

} // namespace zandor
