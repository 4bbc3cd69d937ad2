#pragma once
// Turns drawn reel stops into the outcome records the settlement reads: where the
// scatters, wilds and bells stand, how many count, and the line code of every
// line symbol on every payline. Pure and allocation-free, so the pay-sheet tools
// evaluate outcomes with exactly the code the game plays with.
#include "core/RandomSource.h"
#include "window/WindowState.h"

#include <array>
#include <cstdint>

namespace zandor {

struct OutcomeRecorder {
    // What one reel at one stop adds to an outcome. Worked out once per reel, stop
    // and strip from the strips and the paylines; recording a reel applies it.
    struct alignas(16) ReelRecord {
        // Per payline 1..25: the line symbols X (bit X) whose LineCode the reel adds
        // its code to on that line; one bit for a line symbol, all ten for a wild,
        // none for a scatter or a bell. Entries 0 and 26..31 stay 0.
        std::array<std::uint16_t, 32> lineSymbols{};
        // Cell numbers of the reel's scatter, wild and bell (or the free strip's
        // bell place); 0 for none.
        std::int16_t scatterCell = 0, wildCell = 0, bellCell = 0;
        // Scatters and wilds the reel shows.
        std::int16_t scatters = 0;
    };

    // The record of reel r (1..5) at stop s (1..22); free: reels 1-3 on their free
    // strips.
    static const ReelRecord& reelRecord(int reel, int stop, bool free);

    // Clears the records of the previous outcome (cells, counts, line codes and
    // the win lengths of every line).
    static void reset(WindowState& st);
    // Records reel r (1..5) at stop s (1..22). free: reels 1-3 use their free
    // strips; freeSpinMode: bells are not counted. For reel 3 a bell counts only
    // when st.BellCoin is 1.
    static void recordReel(WindowState& st, int reel, int stop, bool free, bool freeSpinMode);
    // Draws and records a whole outcome: for each reel 1..5 a stop from 1 to 22,
    // and before reel 3 the reel-3 coin (1 or 2). Reels 1-3 use their free strips
    // while free spins are awarded; bells do not count while the feature runs.
    static void drawOutcome(WindowState& st, RandomSource& random);
    // Whether reels 1-3 of the next outcome are drawn on their free strips: while
    // free spins are awarded.
    static constexpr bool onFreeStrips(const WindowState& st) { return st.FreeSpinsAwarded >= 1; }
    // Whether a bell shown on reel r counts towards the jackpot: never during free
    // spins, and on reel 3 only when the coin drawn with it is 1.
    static constexpr bool bellCounts(int reel, int bellCoin, bool freeSpinMode)
    {
        return !freeSpinMode && (reel != 3 || bellCoin == 1);
    }
};

} // namespace zandor
