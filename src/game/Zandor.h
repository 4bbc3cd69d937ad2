#pragma once
// The main game window as a headless model: its state, its controls and timers,
// and the handlers of every subsystem. The Qt front end draws the controls and
// forwards mouse and keyboard input here.
#include "MainControls.h"
#include "MainTimers.h"
#include "Services.h"
#include "engine/Modzandor.h"
#include "engine/WindowState.h"
#include "engine/OutcomeDraw.h"
#include "engine/ReelAnimation.h"
#include "engine/Settlement.h"
#include "engine/SpinRequest.h"
#include "features/Credits.h"
#include "features/FreeSpins.h"
#include "features/Jackpots.h"
#include "presentation/WinPresentation.h"

#include <string>

namespace zandor {

class Zandor {
public:
    Zandor(Services services, Modzandor& mod);
    Zandor(const Zandor&) = delete;

    Services svc;
    Modzandor& mod;
    WindowState st;
    ControlTree tree;
    MainControls c;
    MainTimers t;

    std::string caption = "Slots_Zandor";
    // The window sees key presses before its controls while this is on.
    bool keyPreview = true;
    // Set when the program asks to give the window the keyboard focus.
    int focusRequests = 0;

    SpinRequest spin;
    OutcomeDraw draw;
    Settlement settle;
    ReelAnimation reels;
    WinPresentation presentation;
    FreeSpins freeSpins;
    Jackpots jackpots;
    Credits credits;

    // Let pending events run.
    void doEvents() { svc.scheduler.doEvents(); }
    // Plays a sound when sound is on.
    void sound(int id);
    // A key press seen by the window (key preview on): may change the key code,
    // which then reaches the focused control.
    void keyPress(int& keyCode);

private:
    void wireHandlers();
};

} // namespace zandor
