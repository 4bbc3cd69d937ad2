#pragma once
// The window system that cannot be started: a -platform that names no window
// system here, a -display that cannot be reached. Qt ends the program with an
// abort when it cannot start one; while the application is being made, this
// says instead what was wrong, naming the option's value, and ends the program
// with status 2, as for any other bad option.
#include <string>

namespace zandor {

class WindowSystemFailure {
public:
    // Watches Qt's messages from now until the application has been made
    // (watching is undone by the destructor).
    WindowSystemFailure(std::string program, std::string platform, std::string display);
    ~WindowSystemFailure();
    WindowSystemFailure(const WindowSystemFailure&) = delete;
    WindowSystemFailure& operator=(const WindowSystemFailure&) = delete;

    // What the player is told, from what the command line gave and Qt's own
    // message (which lists the window systems there are when it is one of those).
    static std::string text(const std::string& program, const std::string& platform, const std::string& display,
                            const std::string& qtMessage);
};

} // namespace zandor
