/*
 * While an instance lives, Qt's messages go through a handler. A fatal message becomes the
 * player's explanation and exit status 2, and any other message goes on to the handler that was
 * installed before. The values from the command line live in one global Watch, and text() builds
 * the explanation from them and Qt's message.
 */
#include "WindowSystemFailure.h"

#include "core/Translation.h"
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zandor {

namespace {

// Holds the values text() needs, and the handler to forward to and to put back at the end.
struct Watch {
    std::string program, platform, display;
    QtMessageHandler previous = nullptr;
};
Watch* watch = nullptr;

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && watch) {
        const std::string text =
            WindowSystemFailure::text(watch->program, watch->platform, watch->display, message.toStdString());
        std::fputs(text.c_str(), stderr);
        std::fflush(stderr);
        // _Exit skips exit handlers and static destructors. The message is flushed by hand just
        // before, because buffered output would be lost otherwise.
        std::_Exit(2); // Qt is half made: nothing of it is unwound
    }
    // Every message that is not taken above goes on to the previous handler, when there is one.
    if (watch && watch->previous)
        watch->previous(type, context, message);
}

} // namespace

WindowSystemFailure::WindowSystemFailure(std::string program, std::string platform, std::string display)
{
    watch = new Watch{std::move(program), std::move(platform), std::move(display), nullptr};
    // The handler is installed only after the Watch is filled, so onMessage never reads values
    // that are half set.
    watch->previous = qInstallMessageHandler(onMessage);
}

WindowSystemFailure::~WindowSystemFailure()
{
    // The previous handler goes back in before the Watch is freed, so no message can reach a
    // deleted Watch.
    qInstallMessageHandler(watch->previous);
    delete watch;
    watch = nullptr;
}

std::string WindowSystemFailure::text(const std::string& program, const std::string& platform,
                                      const std::string& display, const std::string& qtMessage)
{
    // Qt lists the window systems it has when none could be started.
    const std::string listed = "Available platform plugins are: ";
    std::string available;
    // For example, "...Available platform plugins are: xcb, wayland." gives "xcb, wayland". The
    // text stops at the line's end, and trailing dots and spaces are dropped.
    if (const auto at = qtMessage.find(listed); at != std::string::npos) {
        available = qtMessage.substr(at + listed.size());
        available = available.substr(0, available.find_first_of("\r\n"));
        while (!available.empty() && (available.back() == '.' || available.back() == ' '))
            available.pop_back();
    }
    // For example, "xcb:foo" gives "xcb".
    const std::string name = platform.substr(0, platform.find(':')); // options may follow the name
    // Commas on both sides make only whole names match, so "wayland" is not found in "xcb,
    // wayland-egl".
    const bool known = !name.empty() && (", " + available + ",").find(", " + name + ",") != std::string::npos;
    std::string what;
    // An unknown -platform is named first, but only when Qt listed the window systems there are.
    // Otherwise the -display is blamed, then the -platform, and last the general case.
    if (!name.empty() && !available.empty() && !known)
        //: On a terminal; %1 is the window system asked for, %2 the list of those there are.
        what = Translation::fill(ZT("CommandLine", "there is no window system '%1' (given with -platform); the window "
                                                   "systems here are: %2"),
                                 {name, available});
    else if (!display.empty())
        what =
            Translation::fill(ZT("CommandLine", "the display '%1' (given with -display) cannot be reached"), {display});
    else if (!name.empty())
        what = Translation::fill(ZT("CommandLine", "the window system '%1' (given with -platform) cannot be started"),
                                 {name});
    else
        what = ZT("CommandLine", "no window system could be started (is a display there? see -platform and -display)");
    //: On a terminal; %1 is the program's name, %2 what went wrong.
    return Translation::fill(ZT("CommandLine", "%1: cannot open the game window: %2"), {program, what}) + "\n" +
           Translation::fill(ZT("CommandLine", "Try '%1 --help' for more information."), {program}) + "\n";
}

} // namespace zandor
