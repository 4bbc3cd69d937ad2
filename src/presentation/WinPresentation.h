#pragma once
// The win presentation over the reels: the cell boxes in front of the symbols.

namespace zandor {

class Zandor;

class WinPresentation {
public:
    explicit WinPresentation(Zandor& game) : z(game) {}

    // Gives every cell box the blank panel of its row and hides it.
    void blankCells();

private:
    Zandor& z;
};

} // namespace zandor
