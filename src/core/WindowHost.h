#pragma once
// What the game asks of the window system around its windows. The app
// implements it with the real windows; tests record the calls.
#include <string>

namespace zandor {

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Puts the main window at the top-left corner of the screen.
    virtual void placeAtTopLeft() = 0;
    virtual void showWindow() = 0;
    // The screen's mouse pointer back to the default arrow.
    virtual void setDefaultPointer() = 0;
    // The screen's mouse pointer as the busy hourglass, until the default arrow
    // is set again.
    virtual void setBusyPointer() = 0;
    // Returns the display to its default mode (a no-op when it was never switched).
    virtual void restoreDisplayResolution() = 0;
    // Closes the main window, which raises its close event (QueryUnload) once
    // more, and ends the program.
    virtual void closeAndQuit() = 0;

    // Shows another window of the game, by its name (its model must be loaded),
    // over the main window; hideDialog takes it off the screen again.
    virtual void showDialog(const std::string& name) = 0;
    virtual void hideDialog(const std::string& name) = 0;
};

// No window at all: for programs that run the game without a player.
class NoWindowHost : public WindowHost {
public:
    void placeAtTopLeft() override {}
    void showWindow() override {}
    void setDefaultPointer() override {}
    void setBusyPointer() override {}
    void restoreDisplayResolution() override {}
    void closeAndQuit() override {}
    void showDialog(const std::string&) override {}
    void hideDialog(const std::string&) override {}
};

} // namespace zandor
