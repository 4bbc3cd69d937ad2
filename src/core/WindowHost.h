#pragma once
// What the game asks of the window system around its windows. The app
// implements it with the real windows; tests record the calls.
#include <string>

namespace zandor {

// A size in pixels of the screen (at 96 dots an inch).
struct ScreenSize {
    int width = 0, height = 0;
    bool operator==(const ScreenSize&) const = default;
};

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Puts the main window at the top-left corner of the screen.
    virtual void placeAtTopLeft() = 0;
    virtual void showWindow() = 0;
    // The screen's mouse pointer back to the default arrow.
    virtual void setDefaultPointer() = 0;
    // The size of the screen the main window is on.
    virtual ScreenSize screenSize() = 0;
    // Shows the main window as the screen would look in a display mode of that
    // size: the window fills the screen and its design is drawn at the screen's
    // size. The screen's own mode is left as it is.
    virtual void setDisplayResolution(int width, int height) = 0;
    // The screen's mouse pointer as the busy hourglass, until the default arrow
    // is set again.
    virtual void setBusyPointer() = 0;
    // Returns the display to its default mode: the main window as it was before
    // the switch (nothing changes when it was never switched).
    virtual void restoreDisplayResolution() = 0;
    // True while the main window is shown as in the 800 by 600 display mode.
    virtual bool displaySwitched() { return false; }
    // Closes the main window, which raises its close event (QueryUnload) once
    // more, and ends the program.
    virtual void closeAndQuit() = 0;

    // Shows another window of the game, by its name (its model must be loaded),
    // over the main window; hideDialog takes it off the screen again.
    virtual void showDialog(const std::string& name) = 0;
    virtual void hideDialog(const std::string& name) = 0;
};

// No window at all: for programs that run the game without a player. The screen
// is taken to be the size the game is laid out for.
class NoWindowHost : public WindowHost {
public:
    void placeAtTopLeft() override {}
    void showWindow() override {}
    void setDefaultPointer() override {}
    ScreenSize screenSize() override { return {800, 600}; }
    void setDisplayResolution(int, int) override {}
    void setBusyPointer() override {}
    void restoreDisplayResolution() override {}
    void closeAndQuit() override {}
    void showDialog(const std::string&) override {}
    void hideDialog(const std::string&) override {}
};

} // namespace zandor
