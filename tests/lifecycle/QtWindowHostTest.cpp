// The ways out of the real window (close box, exit picture, the application
// quitting, a termination signal) each save the record and end the event loop,
// and the close that EndGame itself raises runs it once more without looping.
#include "GameFixture.h"
#include "app/QtWindowHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace zandor {
namespace {

class QtWindowHostTest : public test::BasicGameFixture<VirtualClock, QtWindowHost> {
protected:
    static void SetUpTestSuite()
    {
        if (qApp)
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "window_host_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }

    void SetUp() override
    {
        host.setWindow(window);
        host.connect(game->lifecycle);
        game->lifecycle.load();
        mod.bank = 777;
    }

    // Runs the event loop with f as its first event; true when the program was
    // asked to end (a stuck loop is ended after a while and reported).
    bool runUntilQuit(const std::function<void()>& f)
    {
        QTimer start, stuck;
        start.setSingleShot(true);
        stuck.setSingleShot(true);
        QObject::connect(&start, &QTimer::timeout, f);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        start.start(0);
        stuck.start(10000);
        return QCoreApplication::exec() == 0;
    }
    std::string savedBank() { return store.readSetting("zandorslot", "player1", "bank"); }

    QWidget window;
};

using Sounds = std::vector<std::string>;

TEST_F(QtWindowHostTest, StartUpShowsTheWindowAtTheCornerWithTheDefaultPointer)
{
    // A second game, not started yet (the fixture's has been).
    QWidget other;
    test::BasicGameWorld<VirtualClock, QtWindowHost> otherWorld;
    otherWorld.host.setWindow(other);
    other.move(100, 80);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    otherWorld.game->lifecycle.load();
    EXPECT_TRUE(other.isVisible());
    EXPECT_EQ(other.pos(), QPoint(0, 0));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(QtWindowHostTest, TheCloseBoxSavesOnceAndEndsTheProgram)
{
    ASSERT_TRUE(runUntilQuit([&] {
        QCloseEvent request; // what the window manager sends for the close box
        QCoreApplication::sendEvent(window.windowHandle(), &request);
    }));
    EXPECT_EQ(sound.log, (Sounds{"Click"}));
    EXPECT_EQ(savedBank(), "777");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(QtWindowHostTest, TheExitPictureEndsTheGameAndItsCloseRunsEndGameOnceMore)
{
    ASSERT_TRUE(runUntilQuit([&] { game->window.c.Image2.click(); }));
    EXPECT_EQ(sound.log, (Sounds{"Click", "Click"}));
    EXPECT_EQ(savedBank(), "777");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(QtWindowHostTest, QuittingFromElsewhereSavesFirst)
{
    ASSERT_TRUE(runUntilQuit([] { QCoreApplication::quit(); }));
    EXPECT_EQ(savedBank(), "777");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(QtWindowHostTest, ATerminationSignalSavesAndEndsTheProgram)
{
    ASSERT_TRUE(runUntilQuit([] { std::raise(SIGTERM); }));
    EXPECT_EQ(savedBank(), "777");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(game->lifecycle.ending());
}

} // namespace
} // namespace zandor
