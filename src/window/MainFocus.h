#pragma once
// The order in which Tab walks the main window's controls, as a page is read:
// the exit and menu pictures of the top corners and the menu's buttons, the
// payline markers and the return button of the payline viewer, the gamble
// screen, the two rows of the lower panel (but for coins and notes, passed over
// while the gamble screen is open) and the take-win button. Moving the
// focus onto a control that shows something when the pointer is over it (the
// menu picture, a marker in the viewer) shows it; moving it from the open menu
// to a control outside it closes the menu, as the pointer leaving it does.
#include "core/FocusChain.h"

namespace zandor {

class MainWindow;

class MainFocus {
public:
    static void arrange(MainWindow& w, FocusChain& chain);
};

} // namespace zandor
