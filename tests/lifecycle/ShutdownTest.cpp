// A running game asked to end by a signal saves the record of that moment and
// exits normally.
#include "TempConfig.h"
#include "lifecycle/store/IniSettingsStore.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace zandor {
namespace {

using test::TempConfig;

constexpr int kWaitMs = 20000; // a limit for a stuck program only; nothing is timed

// The last "bank N" line the game printed.
long lastBank(const QByteArray& output)
{
    // Stays -1 when no line starts with "bank ", which then fails the check that the credit rose
    // above 1000; each later match overwrites, so "bank 990" then "bank 1025" gives 1025.
    long bank = -1;
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("bank "))
            bank = line.mid(5).toLong();
    return bank;
}

TEST(ShutdownTest, EachTerminationSignalSavesTheCreditOfThatMoment)
{
    // Each signal gets its own temporary config and store, so one run's save cannot satisfy the
    // next.
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE("signal " + std::to_string(signal));
        TempConfig config;
        IniSettingsStore store;
        ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "bank", "1000"));
        ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "currentplayer", "Ann"));
        // Another slot's record, which the game must leave as it is.
        ASSERT_TRUE(store.writeSetting("zandorslot", "player3", "bank", "7"));

        QProcess game;
        game.start(LIFECYCLE_DRIVER, {"game"});
        ASSERT_TRUE(game.waitForStarted(kWaitMs));
        // Let the credit move on for a while.
        QByteArray output;
        // Five printed credits mean the game is running and its credit has moved before the signal
        // is sent.
        while (output.count("bank ") < 5) {
            ASSERT_TRUE(game.waitForReadyRead(kWaitMs)) << "the game printed no credit";
            output += game.readAllStandardOutput();
        }
        ::kill(static_cast<pid_t>(game.processId()), signal);
        ASSERT_TRUE(game.waitForFinished(kWaitMs));
        // Output printed after the signal is read too, so the last credit before the exit is the
        // one compared.
        output += game.readAllStandardOutput();

        // A handled signal ends in a normal exit with code 0; an unhandled one would show as a
        // crash.
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
        const long atEnd = lastBank(output);
        EXPECT_GT(atEnd, 1000);
        // The stored bank equals the last printed one, so the save came after the final credit
        // change.
        EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), std::to_string(atEnd));
        EXPECT_EQ(store.readSetting("zandorslot", "player1", "currentplayer"), "Ann");
        // None of these keys was written by the test, so they show that the save writes the whole
        // record, pool keys included.
        EXPECT_EQ(store.readSetting("zandorslot", "player1", "machinepay"), "5");
        EXPECT_EQ(store.readSetting("zidazud", "player1", "grand"), "0");
        EXPECT_EQ(store.readSetting("zandorslot", "player3", "bank"), "7");
    }
}

#ifdef ZANDOR_APP
// The game itself, without a screen: started, then ended by SIGTERM.
TEST(ShutdownTest, TheGameSavesItsRecordWhenTheSystemEndsIt)
{
    TempConfig config;
    IniSettingsStore store;
    // An older record: some keys missing, a payout of 0 that start-up makes 5.
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "bank", "4321"));
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "machinepay", "0"));
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "currentplayer", "Ann"));
    ASSERT_TRUE(store.writeSetting("zidazud", "player1", "major", "250"));

    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window-based game start without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZANDOR_STARTUP_TRACE", "1");
    game.setProcessEnvironment(env);
    // Merged channels let the trace be read through the standard output, whichever channel it is
    // printed on.
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(ZANDOR_APP, {});
    ASSERT_TRUE(game.waitForStarted(kWaitMs));
    // The trace marks the end of start-up.
    QByteArray trace;
    // The signal is sent only once start-up has finished loading the record.
    while (!trace.contains("zandor-trace loaded")) {
        ASSERT_TRUE(game.waitForReadyRead(kWaitMs)) << trace.constData();
        trace += game.readAllStandardOutput();
    }
    ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
    ASSERT_TRUE(game.waitForFinished(kWaitMs));

    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    // No game is played, so the bank is saved as it was read.
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "4321");
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "machinepay"), "5");
    // Keys missing from the older record are written back with the values start-up gave them.
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "reelspeed"), "1");
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "games"), "0");
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "minorwon"), "0");
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "currentplayer"), "Ann");
    EXPECT_EQ(store.readSetting("zidazud", "player1", "major"), "250");
    EXPECT_EQ(store.readSetting("zidazud", "player1", "minor"), "0");
}
#endif

} // namespace
} // namespace zandor
