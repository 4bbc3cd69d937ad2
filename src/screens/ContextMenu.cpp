/*
 * Decides which right-click menu items are in reach and runs the chosen one through the same
 * controls the game's buttons use. enabled checks each item against the main window's state, with
 * busy covering a disabled window or a game playing. entries builds the list from enabled. choose
 * checks again before acting, so a menu built earlier cannot run an item that has since gone out
 * of reach.
 */
#include "ContextMenu.h"

#include "core/Translation.h"
#include "features/Gamble.h"
#include "lifecycle/options/DisplayModeSwitch.h"
#include "window/MainWindow.h"

namespace zandor {

bool ContextMenu::busy() const
{
    return !w.enabled || w.can.busy();
}

bool ContextMenu::enabled(Item item) const
{
    const MainControls& c = w.c;
    switch (item) {
    case Item::History:
        // An unset openHistory keeps the item out of reach, so choose never calls an empty
        // function.
        return !busy() && !historyOpen && static_cast<bool>(openHistory);
    case Item::PayTable:
        return !busy() && !gamble.open() && c.mnuviewpaytable.enabled();
    case Item::Options:
        // What the options button itself asks, and the button in reach.
        return !busy() && c.btnoptions.reachable() && w.can.mayOpenOptions();
    case Item::FullWindow:
        // Full window and quit do not check busy: they need an enabled window, and full window
        // also needs no spin running.
        return w.enabled && !w.can.spinRunning();
    case Item::Quit:
        return w.enabled && c.Image2.enabled();
    }
    return false;
}

std::vector<ContextMenu::Entry> ContextMenu::entries() const
{
    const bool large = w.svc.host.displaySwitched();
    return {
        //: The right-click menu of the main window; an ellipsis ends an entry that opens a window.
        {Item::History, ZT("Menu", "Game history\u2026"), "", enabled(Item::History), false, false},
        {Item::PayTable, ZT("Menu", "Pay table"), "", enabled(Item::PayTable), false, false},
        {Item::Options, ZT("Menu", "Options\u2026"), "", enabled(Item::Options), false, false},
        //: The game's window over the whole screen (a check mark shows it is on).
        {Item::FullWindow, ZT("Menu", "Full window"), "F11", enabled(Item::FullWindow), large, true},
        {Item::Quit, ZT("Menu", "Quit"), "", enabled(Item::Quit), false, true},
    };
}

void ContextMenu::choose(Item item)
{
    if (!enabled(item))
        return;
    MainControls& c = w.c;
    switch (item) {
    case Item::History:
        openHistory();
        break;
    case Item::PayTable:
        c.mnuviewpaytable.press();
        break;
    case Item::Options:
        // A press and release pair, as a click on the button would send.
        c.btnoptions.mouseDown();
        c.btnoptions.mouseUp();
        break;
    case Item::FullWindow:
        // When the display is switched the full window is on, so the item turns it off; otherwise
        // it turns it on.
        if (w.svc.host.displaySwitched())
            display.originalClick();
        else
            display.largeScreenClick();
        break;
    case Item::Quit:
        c.Image2.press();
        break;
    }
}

bool ContextMenu::escapeKey()
{
    // Esc is taken only when the full window is on and in reach; false leaves the key to the game.
    if (!w.svc.host.displaySwitched() || !enabled(Item::FullWindow))
        return false;
    display.originalClick();
    return true;
}

} // namespace zandor
