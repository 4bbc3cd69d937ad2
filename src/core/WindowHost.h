#pragma once
// What the game asks of the window system around its main window. The app
// implements it with the real window; tests record the calls.

namespace zandor {

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Puts the window at the top-left corner of the screen.
    virtual void placeAtTopLeft() = 0;
    virtual void showWindow() = 0;
    // The screen's mouse pointer back to the default arrow.
    virtual void setDefaultPointer() = 0;
    // Returns the display to its default mode (a no-op when it was never switched).
    virtual void restoreDisplayResolution() = 0;
    // Closes the window, which raises its close event (QueryUnload) once more,
    // and ends the program.
    virtual void closeAndQuit() = 0;
};

// No window at all: for programs that run the game without a player.
class NoWindowHost : public WindowHost {
public:
    void placeAtTopLeft() override {}
    void showWindow() override {}
    void setDefaultPointer() override {}
    void restoreDisplayResolution() override {}
    void closeAndQuit() override {}
};

} // namespace zandor
