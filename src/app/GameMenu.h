#pragma once
// The game window's context menu on screen: the entries of the game's model as a
// QMenu, the one chosen handed back to the model as player input.
#include <QPoint>

class QWidget;

namespace zandor {

class ContextMenu;
class Scheduler;

struct GameMenu {
    // Shows the menu at a place on the screen and returns; the player's choice
    // reaches the model through the game's event loop.
    static void popup(ContextMenu& model, Scheduler& scheduler, QWidget* parent, QPoint at);
};

} // namespace zandor
