#pragma once
#include "core/WindowHost.h"

#include <string>
#include <vector>

namespace zandor::test {

// Remembers what the game asks of the window system, in order: "place", "show",
// "pointer", "busy", "restore", "close", "show <window>", "hide <window>".
class RecordingHost : public WindowHost {
public:
    void placeAtTopLeft() override { log.push_back("place"); }
    void showWindow() override { log.push_back("show"); }
    void setDefaultPointer() override { log.push_back("pointer"); }
    void setBusyPointer() override { log.push_back("busy"); }
    void restoreDisplayResolution() override { log.push_back("restore"); }
    void closeAndQuit() override { log.push_back("close"); }
    void showDialog(const std::string& name) override { log.push_back("show " + name); }
    void hideDialog(const std::string& name) override { log.push_back("hide " + name); }

    std::vector<std::string> log;
};

} // namespace zandor::test
