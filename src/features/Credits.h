#pragma once
// The money side of the window: coins and notes inserts, the credit display, the
// rolling win meter, collecting a free-spin feature, and the timer that gives
// pressed panel buttons their pictures back.
#include <cstdint>

namespace zandor {

class FreeSpinBanners;
class MainWindow;

class Credits {
public:
    Credits(MainWindow& window, FreeSpinBanners& banners) : w(window), banners(banners) {}

    // PANELBANK shows the credit in coins and Lblcredit in dollars.
    void refreshCredit();

    void coinsMouseDown();
    void coinsMouseUp();
    void notesMouseDown();
    void notesMouseUp();
    void coinTick();           // tmrcoins
    void winCounterTick();     // Timerwincounter
    void takeWin();            // Click of takewin
    void showButtonsTick();    // tmrshowbuttons

    // Next roll-up step for the value now shown.
    static std::int16_t rollStep(std::int32_t shown);

private:
    // Whether the credit can take an insert; tells the player when it cannot.
    bool creditTakes(std::int32_t coins);

    MainWindow& w;
    FreeSpinBanners& banners;
};

} // namespace zandor
