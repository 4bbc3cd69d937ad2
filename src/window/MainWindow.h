#pragma once
// The main game window as a passive model: its state and the module values it
// shares with the other windows, its named controls and timers, the services
// of the outside world, its caption and its key preview. It holds no rule of
// the game: the parts of the game take it in their constructors and act on it,
// and the composition root wires its handlers. The Qt front end draws its
// controls and forwards mouse and keyboard input to it.
#include "MainControls.h"
#include "core/FocusChain.h"
#include "GameEvents.h"
#include "MainTimers.h"
#include "Modzandor.h"
#include "PlayerActions.h"
#include "Services.h"
#include "WindowState.h"
#include "core/SoundId.h"

#include <functional>
#include <string>

namespace zandor {

class MainWindow {
public:
    MainWindow(Services services, Modzandor& mod);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    Services svc;
    Modzandor& mod;
    WindowState st;
    ControlTree tree;
    MainControls c;
    MainTimers t;
    // The keyboard focus over the window's controls (MainFocus gives its order).
    FocusChain focus;
    // What the player may do now, and the controls handed back.
    PlayerActions can{*this};

    std::string caption = "Slots_Zandor";
    // The caption that names the current player: "Current Player       BOB".
    static std::string playerCaption(const std::string& name);
    // The window takes no mouse or keyboard input, and cannot be closed by the
    // player, while this is off (another window of the game is open over it).
    bool enabled = true;
    // The window sees key presses before its controls while this is on.
    bool keyPreview = true;
    // Set when the program asks to give the window the keyboard focus.
    int focusRequests = 0;
    // The window's own key handler, run for each key it previews.
    std::function<void(int& keyCode)> onKeyPreview;
    // The pointer moving over the window's own surface, where no control lies.
    std::function<void()> onMouseMove;

    // Who hears what happens in the game: no one until listen() gives a listener.
    GameEvents& events() const { return *events_; }
    void listen(GameEvents& listener) { events_ = &listener; }

    // Let pending events run.
    void doEvents() { svc.scheduler.doEvents(); }
    // Plays a sound when sound is on.
    void sound(SoundId id);
    // Plays a sound over and over, when sound is on, until another request.
    void soundLooped(SoundId id);
    // A key press seen by the window: with key preview on, the window's handler
    // sees it first and may change the key code, which then reaches the focused
    // control.
    void keyPress(int& keyCode);
    // The pointer moved over the window's bare surface (ignored while disabled).
    void mouseMove();

private:
    GameEvents* events_ = &GameEvents::none();
};

} // namespace zandor
