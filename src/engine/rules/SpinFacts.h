#pragma once
// The facts of a spin whose outcome stands, as the game tells them when it
// happens: the symbols at its stops, its win, the multiplier in force, the
// scatters, the lines it paid and the free spins it won.
#include "window/SpinRecord.h"
#include "window/WindowState.h"

#include <vector>

namespace zandor {

struct SpinFacts {
    // The spin recorded on st: its stops read on the strips it was drawn on,
    // SpinWin and ScatterCount as settled, the multiplier of a free spin (1 on a
    // paid spin). `paid` are the lines its evaluation paid, `awarded` the free
    // spins it won that the player is told of.
    static SpinRecord of(const WindowState& st, std::vector<SpinRecord::Line> paid, int awarded);
};

} // namespace zandor
