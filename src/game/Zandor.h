#pragma once
// The composition root of the game: builds the main window's model and every
// part of the game on it, each given the parts it calls, and wires every
// handler of the window's controls and timers to the part that owns it. Nothing
// below this folder includes it.
#include "engine/Autoplay.h"
#include "engine/OutcomeDraw.h"
#include "engine/ReelAnimation.h"
#include "engine/Settlement.h"
#include "engine/SpinRequest.h"
#include "features/BallRun.h"
#include "features/Credits.h"
#include "features/FreeSpinBanners.h"
#include "features/FreeSpins.h"
#include "features/Gamble.h"
#include "features/JackpotPools.h"
#include "features/Jackpots.h"
#include "lifecycle/options/DisplayModeSwitch.h"
#include "lifecycle/history/GameHistory.h"
#include "lifecycle/store/SavingEvents.h"
#include "lifecycle/GameLifecycle.h"
#include "lifecycle/options/OptionValues.h"
#include "lifecycle/options/OptionsDialog.h"
#include "lifecycle/options/OptionsStatistics.h"
#include "lifecycle/options/OptionsWindow.h"
#include "lifecycle/options/PlayerSlots.h"
#include "lifecycle/store/SettlementSaver.h"
#include "presentation/FlashCycle.h"
#include "presentation/LineSelection.h"
#include "presentation/PaylineViewer.h"
#include "presentation/SymbolAnimations.h"
#include "presentation/WinPresentation.h"
#include "screens/AboutWindow.h"
#include "screens/ContextMenu.h"
#include "screens/LinkOpener.h"
#include "screens/PayTableWindow.h"
#include "screens/SlideMenu.h"
#include "window/MainWindow.h"

#include <functional>

namespace zandor {

class Zandor {
public:
    Zandor(Services services, Modzandor& mod);
    Zandor(const Zandor&) = delete;
    Zandor& operator=(const Zandor&) = delete;

    MainWindow window;
    // The options window's model (loaded by the options button).
    OptionsWindow options;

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
    Gamble gamble;
    ReelAnimation reels;
    Settlement settle;
    OutcomeDraw draw;
    SpinRequest spin;
    Autoplay autoplay;
    GameLifecycle lifecycle;
    OptionValues optionValues;
    OptionsStatistics optionsStatistics;
    PlayerSlots playerSlots;
    OptionsDialog optionsDialog;
    DisplayModeSwitch displaySwitch;
    SlideMenu menu;
    LinkOpener linkOpener;
    PayTableWindow payTable;
    AboutWindow aboutWindow;
    // The last games of the current player slot, recorded as they are played.
    GameHistory history;
    // The player's record saved whenever money settles.
    SettlementSaver saver;
    // The history hears the game first; a lost card is saved as it is drawn.
    SavingEvents events{history, saver};
    // The main window's right-click menu (and F11, Esc).
    ContextMenu contextMenu;

    // What the menu's VIEW PAYLINES button opens: the payline viewer.
    std::function<void()> openPaylineViewer;

private:
    void wireHandlers();
    void wireOptions();
    void wireScreens();
    void wireHistory();
    void wireSaves();
};

} // namespace zandor
