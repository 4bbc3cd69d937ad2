#pragma once
// The game window's context menu on screen: the entries of the game's model as a
// QMenu, the one chosen handed back to the model.
#include <QPoint>

class QWidget;

namespace zandor {

class ContextMenu;

struct GameMenu {
    // Shows the menu at a place on the screen and waits for the player's choice.
    static void exec(ContextMenu& model, QWidget* parent, QPoint at);
};

} // namespace zandor
