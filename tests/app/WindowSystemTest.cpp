// A window system that cannot be started: the game says what was wrong, naming
// the value given, and ends with status 2 as for any other bad option, not with
// Qt's abort.
#include "app/WindowSystemFailure.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zandor;

namespace {

// The defaults describe a run that never finished: status -1 and crashed true, so a timed-out run
// fails both the status and the crash checks.
struct Ended {
    int status = -1;
    bool crashed = true;
    std::string error;
};

// Starts the game binary at ZANDOR_APP with the given arguments and waits up to 20 seconds,
// returning its exit code, whether it ended normally, and everything it wrote to standard error.
Ended runGame(const QStringList& arguments)
{
    // Static because QCoreApplication keeps referring to argc and argv after its constructor
    // returns, so they must outlive this call.
    static int argc = 1;
    static char name[] = "window_system_tests";
    static char* argv[] = {name, nullptr};
    // QProcess needs an application object; the first call creates one and later calls reuse it.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    QTemporaryDir home;
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME and every XDG directory point at the temporary directory, so whatever the game writes
    // there is removed with it.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("XDG_STATE_HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path());
    // With QT_QPA_PLATFORM removed, the window system comes only from the -platform argument each
    // test passes.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(ZANDOR_APP), arguments);
    Ended e;
    // On a timeout the game is killed and reaped before returning the unfinished defaults.
    if (!game.waitForFinished(20000)) {
        game.kill();
        game.waitForFinished();
        return e;
    }
    e.status = game.exitCode();
    e.crashed = game.exitStatus() != QProcess::NormalExit;
    e.error = game.readAllStandardError().toStdString();
    return e;
}

TEST(WindowSystemTest, AWindowSystemThatIsNotThereEndsWithItsNameAndStatusTwo)
{
    const Ended e = runGame({QStringLiteral("-platform"), QStringLiteral("nosuchsystem")});
    EXPECT_FALSE(e.crashed);
    EXPECT_EQ(e.status, 2);
    EXPECT_NE(e.error.find("zandor: cannot open the game window: there is no window system 'nosuchsystem'"),
              std::string::npos)
        << e.error;
    // The message must also list the window systems that do exist.
    EXPECT_NE(e.error.find("offscreen"), std::string::npos) << e.error; // the ones there are
}

TEST(WindowSystemTest, ADisplayThatCannotBeReachedEndsWithItsNameAndStatusTwo)
{
    // The display is a socket path that does not exist, so xcb cannot connect.
    const Ended e = runGame({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-display"),
                             QStringLiteral("unix:/nonexistent/zandor-display:9")});
    EXPECT_FALSE(e.crashed);
    EXPECT_EQ(e.status, 2);
    EXPECT_NE(e.error.find("the display 'unix:/nonexistent/zandor-display:9' (given with -display) cannot be reached"),
              std::string::npos)
        << e.error;
}

TEST(WindowSystemTest, TheMessageNamesWhatWasGiven)
{
    // qt is the text Qt prints on failure; its last line lists the plugins, which the first case
    // below repeats.
    const std::string qt = "This application failed to start because no Qt platform plugin could be initialized. "
                           "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
                           "offscreen, xcb.\n";
    struct Case {
        std::string platform, display, expected;
    };
    // An unknown platform lists the ones there are, a given display is named, options after the
    // colon are dropped from the platform's name, and with nothing given a general hint is shown.
    const Case cases[] = {
        {"wayland", "", "there is no window system 'wayland' (given with -platform); the window systems here are: "
                        "offscreen, xcb"},
        {"xcb", ":7", "the display ':7' (given with -display) cannot be reached"},
        {"xcb:nomitshm", "", "the window system 'xcb' (given with -platform) cannot be started"},
        {"", "", "no window system could be started (is a display there? see -platform and -display)"},
    };
    // Every message starts with the program name and ends with the help hint.
    for (const Case& c : cases)
        EXPECT_EQ(WindowSystemFailure::text("zandor", c.platform, c.display, qt),
                  "zandor: cannot open the game window: " + c.expected + "\nTry 'zandor --help' for more information.\n")
            << c.platform;
}

} // namespace
