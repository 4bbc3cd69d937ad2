#pragma once
// Start-up and shut-down on the real window, and every way the program can be
// asked to end routed to EndGame: the window's close event (close box, window
// manager), the session manager's end of session, the application quitting, and
// SIGTERM, SIGHUP and SIGINT.
#include "ShutdownSignals.h"
#include "lifecycle/GameLifecycle.h"
#include "lifecycle/WindowHost.h"

#include <QObject>

#include <memory>

class QWidget;

namespace zandor {

class QtWindowHost : public WindowHost, private QObject {
public:
    explicit QtWindowHost(QWidget& window);
    ~QtWindowHost() override;

    // Sends every request to end the program to the lifecycle's EndGame.
    void connect(GameLifecycle& lifecycle);

    void placeAtTopLeft() override;
    void showWindow() override;
    void setDefaultPointer() override;
    // The game does not switch the display yet, so there is nothing to restore.
    void restoreDisplayResolution() override {}
    void closeAndQuit() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A request from outside the window; answered once.
    void endFromOutside();
    // A termination signal while the end is already under way.
    void giveUpWaiting();

    QWidget& window_;
    GameLifecycle* lifecycle_ = nullptr;
    std::unique_ptr<ShutdownSignals> signals_;
};

} // namespace zandor
