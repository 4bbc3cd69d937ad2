#pragma once
#include "core/WindowHost.h"

#include <functional>
#include <string>
#include <vector>

namespace zandor::test {

// Remembers what the game asks of the window system, in order: "place", "show",
// "pointer", "busy", "large 800x600", "restore", "close", "show <window>",
// "hide <window>". The screen is as large as `screen` says. Asked to close, it
// does what `onClose` says, as the window system raises the window's close event.
class RecordingHost : public WindowHost {
public:
    void placeAtTopLeft() override { log.push_back("place"); }
    void showWindow() override { log.push_back("show"); }
    void setDefaultPointer() override { log.push_back("pointer"); }
    ScreenSize screenSize() override { return screen; }
    void setDisplayResolution(int width, int height) override
    {
        log.push_back("large " + std::to_string(width) + "x" + std::to_string(height));
    }
    void setBusyPointer() override { log.push_back("busy"); }
    void restoreDisplayResolution() override { log.push_back("restore"); }
    void closeAndQuit() override
    {
        log.push_back("close");
        if (onClose)
            onClose();
    }
    void showDialog(const std::string& name) override { log.push_back("show " + name); }
    void hideDialog(const std::string& name) override { log.push_back("hide " + name); }

    std::vector<std::string> log;
    ScreenSize screen{1280, 1024};
    std::function<void()> onClose;
};

} // namespace zandor::test
