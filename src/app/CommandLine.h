#pragma once
// What the game's command line asks for, read before any window exists so that
// --help and --version answer on a terminal without a display. The game has no
// options of its own beyond those; a few of Qt's own (-platform, -display,
// -style, -qwindowgeometry and their values) pass through to Qt.
#include <string>
#include <vector>

namespace zandor {

struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    std::string error; // what was wrong, for Action::Error
    // The values of -platform and -display, when given.
    std::string platform, display;

    static CommandLine parse(const std::vector<std::string>& arguments);
    static std::string helpText(const std::string& program);
    static std::string versionText(const std::string& program);
};

} // namespace zandor
