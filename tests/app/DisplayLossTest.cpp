// The window system's connection lost: the save runs on the window's thread,
// once, before the thread that found the loss goes on to end the program.
#include "AppTestSupport.h"
#include "app/DisplayLoss.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace zandor {
namespace {

TEST(DisplayLossTest, OnlyQtsWordsOnALostConnectionCount)
{
    for (const char* lost : {"The X11 connection broke (error 1). Did the X11 server die?",
                             "The X11 connection broke: I/O error (code 1)",
                             "The Wayland connection broke. Did the Wayland compositor die?",
                             "The Wayland connection experienced a fatal error: Protocol error"})
        EXPECT_TRUE(DisplayLoss::saysConnectionLost(QString::fromLatin1(lost))) << lost;
    for (const char* other : {"QXcbConnection: XCB error: 3 (BadWindow)", "Wayland does not support QWindow::requestActivate()",
                              "qt.qpa.wayland: Creating a fake screen in order for Qt not to crash", ""})
        EXPECT_FALSE(DisplayLoss::saysConnectionLost(QString::fromLatin1(other))) << other;
}

TEST(DisplayLossTest, TheSaveRunsOnceOnTheWindowsThreadWhileTheThreadThatFoundTheLossWaits)
{
    test::ensureQtApp();
    int saves = 0;
    bool onWindowThread = false;
    std::atomic<bool> warned{false};
    DisplayLoss loss([&] {
        ++saves;
        onWindowThread = QThread::currentThread() == qApp->thread();
        EXPECT_FALSE(warned.load()); // the other thread still waits
    });
    qWarning("Not a lost connection"); // passed on, nothing saved
    EXPECT_EQ(saves, 0);
    // Qt's event thread finds the loss, as on Wayland.
    std::thread eventThread([&] {
        qWarning("The Wayland connection broke. Did the Wayland compositor die?");
        warned = true;
    });
    for (int i = 0; i < 500 && !warned; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    eventThread.join();
    EXPECT_TRUE(warned.load());
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(onWindowThread);
    // The window's thread finds it too (both do on Wayland; X11 finds it there):
    // saved already, nothing more.
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    EXPECT_EQ(saves, 1);
}

TEST(DisplayLossTest, TheWindowsThreadSavesAtOnceWhenItFindsTheLossFirst)
{
    test::ensureQtApp();
    int saves = 0;
    DisplayLoss loss([&] { ++saves; });
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    EXPECT_EQ(saves, 1);
}

} // namespace
} // namespace zandor
