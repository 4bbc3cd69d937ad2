#pragma once
// The screen-size buttons of the options window. "Large Size 800X600" shows the
// game as on a display of 800 by 600 pixels, filling the screen; "Origonal Screen
// Size" returns to the normal window. The window system does the work
// (WindowHost), and the display's own mode is never changed: a game that ends in
// any way, even killed, leaves the screen as it found it. Both buttons unload
// the options window.
namespace zandor {

class MainWindow;
class OptionsDialog;

class DisplayModeSwitch {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    DisplayModeSwitch(MainWindow& window, OptionsDialog& dialog) : w(window), dialog(dialog) {}

    // Click of cmdlargescreen. On a screen of 800 by 600 there is nothing to
    // switch: a message says so.
    void largeScreenClick();
    // Click of cmdorigonal: the normal window back, also when it never left.
    void originalClick();

private:
    MainWindow& w;
    OptionsDialog& dialog;
};

} // namespace zandor
