#pragma once
// The win presentation over the reels: the cell boxes in front of the symbols.

namespace zandor {

class MainWindow;

class WinPresentation {
public:
    explicit WinPresentation(MainWindow& window) : w(window) {}

    // Gives every cell box the blank panel of its row and hides it.
    void blankCells();

private:
    MainWindow& w;
};

} // namespace zandor
