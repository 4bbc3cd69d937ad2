/*
 * Handles the two screen-size buttons through the window host, making each host and dialog call
 * inside attempt. Either click ends by unloading the options dialog.
 */
#include "DisplayModeSwitch.h"

#include "core/Translation.h"
#include "OptionsDialog.h"
#include "core/Attempt.h"
#include "window/MainWindow.h"

namespace zandor {

void DisplayModeSwitch::largeScreenClick()
{
    WindowHost& host = w.svc.host;
    ScreenSize screen;
    attempt([&] { screen = host.screenSize(); });
    // Only an exact match with kWidth by kHeight takes the message branch, which changes no
    // resolution. Any other size switches and moves the window.
    if (screen == ScreenSize{kWidth, kHeight}) {
        //: The screen is already 800 by 600 pixels.
        const std::string already = ZT("Options", "Already 800 X 600 resolution !!\r");
        attempt([&] { w.svc.dialogs.message(already, "Slots_zandor", MessageIcon::Information); });
    } else {
        attempt([&] { host.setDisplayResolution(kWidth, kHeight); });
        attempt([&] { host.placeAtTopLeft(); });
    }
    dialog.unload();
}

void DisplayModeSwitch::originalClick()
{
    WindowHost& host = w.svc.host;
    attempt([&] { host.restoreDisplayResolution(); });
    attempt([&] { host.placeAtTopLeft(); });
    dialog.unload();
}

} // namespace zandor
