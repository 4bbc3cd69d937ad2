#pragma once
// The game's other windows on screen, the pay table and the about window, each
// drawn from its model over the game window and known to the window host by
// its name; their close boxes and keys go to their models.
#include "DialogWindow.h"
#include "QtWindowHost.h"
#include "game/Zandor.h"

namespace zandor {

class GameDialogs {
public:
    GameDialogs(Zandor& game, QtWindowHost& host, QWidget& owner, const QString& artFolder = QStringLiteral(":/art"));

    DialogWindow payTable;
    DialogWindow about;
};

} // namespace zandor
