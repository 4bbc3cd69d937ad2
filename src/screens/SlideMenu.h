#pragma once
// The slide-out menu in the window's top-right corner: the pointer passing over
// the MENU picture opens it (not while free spins run), and the pointer on the
// window's bare surface closes it. Its buttons open the about window, the pay
// table and the payline viewer, and end the game.

namespace zandor {

class MainWindow;

class SlideMenu {
public:
    explicit SlideMenu(MainWindow& window) : w(window) {}

    // MouseMove of btnopenmenu.
    void openMenuMouseMove();
    // MouseMove of the window's own surface, where no control lies.
    void windowMouseMove();

private:
    MainWindow& w;
};

} // namespace zandor
