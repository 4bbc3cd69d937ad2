#pragma once
// The game's other windows on screen, the pay table and the about window: the
// window host builds each, over the game window and at its scale, when the
// game shows it, and deletes it when the game hides it. Their close boxes and
// keys go to their models.
#include "AppFonts.h"
#include "ArtLibrary.h"
#include "DialogWindow.h"
#include "QtWindowHost.h"
#include "game/Zandor.h"

namespace zandor {

class GameDialogs {
public:
    GameDialogs(Zandor& game, QtWindowHost& host, QWidget& owner, const QString& artFolder = QStringLiteral(":/art"));

    // The scale the game window draws its design at, never below the designed size.
    static double zoomOf(const QWidget& owner);

private:
    ArtLibrary art_;
    AppFonts fonts_;
};

} // namespace zandor
