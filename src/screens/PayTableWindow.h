#pragma once
// The pay-table window, zandorpays: one picture of the pay schedule, the pay
// figures written into its read-out plates from the game's own tables, and a
// CLOSE button. The menu's PAYTABLE button opens it at the screen's top-left
// corner; while it is open the main window is disabled. Closing it (the CLOSE
// button, which Esc presses, or its close box) gives the main window back and
// unloads it; it is filled anew at the next opening.
#include "core/Translation.h"
#include "core/ControlArray.h"
#include "core/ControlTree.h"

#include <string>

namespace zandor {

class MainWindow;

class PayTableWindow {
public:
    // The name the window system knows the window by.
    static constexpr const char* kName = "zandorpays";
    static constexpr const char* kCaption = ZT_NOOP("PayTable", "ZANDOR PAYTABLE");
    // The window's inside, in twips: the picture's 498 by 500 pixels.
    static constexpr int kWidth = 7470, kHeight = 7500;

    explicit PayTableWindow(MainWindow& main);
    PayTableWindow(const PayTableWindow&) = delete;
    PayTableWindow& operator=(const PayTableWindow&) = delete;

    ControlTree tree;
    Control& picture;          // the pay schedule's artwork
    Control& lblonecredit;     // what the figures are counted in
    ControlArray payfigures;   // one per read-out plate, in the order of PayFigures::plates()
    Control& btnunloadpays;    // "CLOSE"

    std::string caption = kCaption;
    // The window's top-left corner on the screen and the size of its inside, in twips.
    Place place{0, 0, kWidth, kHeight};
    // True from opening the window until it is unloaded.
    bool loaded = false;

    // Click of the menu's mnuviewpaytable: nothing while free spins run.
    void open();
    // Click of btnunloadpays.
    void closeClick() { queryUnload(); }
    // A key pressed in the window: Esc (27) presses CLOSE.
    void keyPress(int keyCode);
    static constexpr int kEscape = 27;
    // The close event (QueryUnload: the close box, or the CLOSE button): the
    // main window is enabled again and this window unloaded.
    void queryUnload();

private:
    void load();
    // Places the window at the screen's top-left corner.
    void centerForm();

    MainWindow& w;
};

} // namespace zandor
