#pragma once
// Start-up and shut-down on the real window, and every way the program can be
// asked to end routed to EndGame: the window's close event (close box, window
// manager), the session manager's end of session, the application quitting, and
// the signals that end a program (ShutdownSignals). Also the large mode of the window, and the game's
// other windows shown over it.
#include "FullWindowMode.h"
#include "ShutdownSignals.h"
#include "lifecycle/GameLifecycle.h"
#include "core/WindowHost.h"
#include "window/MainWindow.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zandor {

class QtWindowHost : public WindowHost, private QObject {
public:
    // The window may be given later, once it is built (it draws the game that
    // needs this host), but before start-up.
    QtWindowHost() = default;
    explicit QtWindowHost(QWidget& window) : window_(&window) {}
    ~QtWindowHost() override;

    void setWindow(QWidget& window)
    {
        window_ = &window;
        fullWindow_.setWindow(window);
    }
    // The model of the main window: while it is disabled, the player cannot
    // close the window (requests from the system still end the game).
    void setModel(const MainWindow& model) { model_ = &model; }
    // How to build the window shown by showDialog(name); it is built each time
    // it is shown and deleted when it is hidden.
    void addDialog(const std::string& name, std::function<QWidget*()> make) { makers_[name] = std::move(make); }
    QWidget* dialog(const std::string& name) const;
    // Sends every request to end the program to the lifecycle's EndGame.
    void connect(GameLifecycle& lifecycle);

    // Holds showWindow() back until showHeld(): the window's first picture is
    // made ready meanwhile, so that it is painted as the window appears.
    void holdShow() { holdShow_ = true; }
    void showHeld();

    void placeAtTopLeft() override;
    void showWindow() override;
    void setDefaultPointer() override;
    ScreenSize screenSize() override;
    // The large mode (FullWindowMode), whatever the size asked for: the design
    // is drawn as large as the screen holds it.
    void setDisplayResolution(int width, int height) override;
    void restoreDisplayResolution() override;
    bool displaySwitched() override { return fullWindow_.active(); }
    void setBusyPointer() override;
    void closeAndQuit() override;
    void showDialog(const std::string& name) override;
    void hideDialog(const std::string& name) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A request from outside the window; answered once.
    void endFromOutside();
    // Runs a handler of the end at once, stopping the one under way at its wait.
    void end(std::function<void()> handler);
    // A termination signal while the end is already under way.
    void giveUpWaiting();

    QPointer<QWidget> window_; // null once the window is gone
    const MainWindow* model_ = nullptr;
    FullWindowMode fullWindow_;
    std::map<std::string, std::function<QWidget*()>> makers_;
    std::map<std::string, QPointer<QWidget>> dialogs_;
    GameLifecycle* lifecycle_ = nullptr;
    std::unique_ptr<ShutdownSignals> signals_;
    bool holdShow_ = false;
    bool showWanted_ = false;
};

} // namespace zandor
