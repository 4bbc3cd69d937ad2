#pragma once
// Start-up and shut-down on the real window, and every way the program can be
// asked to end routed to EndGame: the window's close event (close box, window
// manager), the session manager's end of session, the application quitting, and
// SIGTERM, SIGHUP and SIGINT.
#include "ShutdownSignals.h"
#include "lifecycle/GameLifecycle.h"
#include "core/WindowHost.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

namespace zandor {

class DialogWindow;

class QtWindowHost : public WindowHost, private QObject {
public:
    // The window may be given later, once it is built (it draws the game that
    // needs this host), but before start-up.
    QtWindowHost() = default;
    explicit QtWindowHost(QWidget& window) : window_(&window) {}
    ~QtWindowHost() override;

    void setWindow(QWidget& window) { window_ = &window; }
    // The window that shows the game's window of that name.
    void addDialog(const std::string& name, DialogWindow& dialog) { dialogs_[name] = &dialog; }
    // Sends every request to end the program to the lifecycle's EndGame.
    void connect(GameLifecycle& lifecycle);

    void placeAtTopLeft() override;
    void showWindow() override;
    void setDefaultPointer() override;
    void setBusyPointer() override;
    // The game does not switch the display yet, so there is nothing to restore.
    void restoreDisplayResolution() override {}
    void closeAndQuit() override;
    // Another window of the game, drawn at the main window's scale.
    void showDialog(const std::string& name) override;
    void hideDialog(const std::string& name) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A request from outside the window; answered once.
    void endFromOutside();

    QPointer<QWidget> window_; // null once the window is gone
    GameLifecycle* lifecycle_ = nullptr;
    std::map<std::string, QPointer<DialogWindow>> dialogs_;
    std::unique_ptr<ShutdownSignals> signals_;
};

} // namespace zandor
