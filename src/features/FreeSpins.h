#pragma once
// The free-spin feature's places in a spin's settlement. The feature itself (its
// trigger, banners, multiplier and the spins it plays) is not built yet: until it
// is, three or more scatters pay their scatter win like any other paid spin.

namespace zandor {

class MainWindow;

class FreeSpins {
public:
    explicit FreeSpins(MainWindow& window) : w(window) {}

    // Free-spin step of the settlement: the multiplier of a free spin's win.
    void applyMultiplier() {}
    // Three or more scatters and wilds in a settled spin.
    void trigger() {}
    // Settlement of a spin made while the feature runs.
    void settleFreeSpin() {}
    void hideSpinsLeft() {}
    void hideCompletedBanner() {}

private:
    [[maybe_unused]] MainWindow& w;
};

} // namespace zandor
