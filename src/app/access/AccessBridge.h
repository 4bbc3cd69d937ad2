#pragma once
// Joins the game window to the desktop's assistive tools (AT-SPI on Linux)
// through Qt's accessibility: gives Qt the window's accessible object when a
// tool asks for it, and tells the tools what changed on the window - a
// control's state, a figure's value, the focus, and the game's news, each
// piece of news once. While no tool listens it does nothing at all.
#include "AccessHost.h"
#include "window/Announcements.h"
#include "window/ReadOuts.h"

#include <QTimer>

#include <functional>

class QAccessibleInterface;

namespace zandor {

class GameWindow;
class WindowAccessible;

class AccessBridge : public AccessHost {
public:
    AccessBridge(GameWindow& window, MainWindow& game);
    ~AccessBridge() override;
    AccessBridge(const AccessBridge&) = delete;
    AccessBridge& operator=(const AccessBridge&) = delete;

    // Something visible changed on the window.
    void changed(const Control& control);
    // The keyboard focus moved: the tools hear of it (and the ring is redrawn).
    void focusMoved() override;
    // Called when the focus moved, to redraw the ring.
    std::function<void()> onFocusMoved;

    QWidget& widget() override;
    QRect screenRect(const Control& control) override;
    void press(Control& control) override;
    FocusChain& focus() override;

private:
    // The window's accessible object, once a tool has asked for it.
    WindowAccessible* accessible() const;
    void tellNews();
    void lookForNews(bool idle);
    // The focus goes where the play goes: into the gamble screen as it opens
    // and back after, onto TAKE WIN when a finished feature waits for it.
    void followPlay();
    void pressWhenFree(Control& control);

    GameWindow& window_;
    MainWindow& game_;
    ReadOuts readOuts_;
    Announcements news_;
    QString newsPending_; // seen, not told yet
    QTimer newsLater_;
    QTimer rollCheck_; // looks for news while the credit rolls up
    Control* beforeGamble_ = nullptr;
    bool takeWinFocused_ = false;
};

} // namespace zandor
