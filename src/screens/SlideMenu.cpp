/*
 * Shows or hides the menu picture as the pointer moves over MENU or the bare window.
 */
#include "SlideMenu.h"

#include "window/MainWindow.h"

namespace zandor {

void SlideMenu::openMenuMouseMove()
{
    if (w.st.FreeSpinMode != -1)
        w.c.menupic.show();
}

void SlideMenu::windowMouseMove() { w.c.menupic.hide(); }

} // namespace zandor
