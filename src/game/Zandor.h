#pragma once
// The composition root of the game: builds the main window's model and every
// part of the game on it, each given the parts it calls, and wires every
// handler of the window's controls and timers to the part that owns it. Nothing
// below this folder includes it.
#include "engine/OutcomeDraw.h"
#include "engine/ReelAnimation.h"
#include "engine/Settlement.h"
#include "engine/SpinRequest.h"
#include "features/BallRun.h"
#include "features/Credits.h"
#include "features/FreeSpinBanners.h"
#include "features/FreeSpins.h"
#include "features/JackpotPools.h"
#include "features/Jackpots.h"
#include "lifecycle/GameLifecycle.h"
#include "presentation/FlashCycle.h"
#include "presentation/LineSelection.h"
#include "presentation/PaylineViewer.h"
#include "presentation/SymbolAnimations.h"
#include "presentation/WinPresentation.h"
#include "window/MainWindow.h"

namespace zandor {

class Zandor {
public:
    Zandor(Services services, Modzandor& mod);
    Zandor(const Zandor&) = delete;
    Zandor& operator=(const Zandor&) = delete;

    MainWindow window;

    // The parts, each built after the parts it calls.
    WinPresentation presentation;
    FlashCycle flash;
    SymbolAnimations symbols;
    LineSelection lines;
    PaylineViewer viewer;
    FreeSpinBanners banners;
    JackpotPools pools;
    Credits credits;
    BallRun ball;
    Jackpots jackpots;
    FreeSpins freeSpins;
    ReelAnimation reels;
    Settlement settle;
    OutcomeDraw draw;
    SpinRequest spin;
    GameLifecycle lifecycle;

private:
    void wireHandlers();
};

} // namespace zandor
