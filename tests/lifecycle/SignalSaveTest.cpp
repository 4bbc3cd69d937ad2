// Every signal that ends the program ends the game as SIGTERM does: what the
// player is owed reaches the credit, the record and the history are saved in
// step, and the lock goes. Also those whose default action dumps core; the
// program's own faults still end it with its core dump.
#include "app/ShutdownSignals.h"
#include "lifecycle/history/GameHistory.h"
#include "lifecycle/history/HistoryFiles.h"
#include "lifecycle/store/IniSettingsStore.h"
#include "lifecycle/store/InstanceLock.h"
#include "lifecycle/store/PlayerRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zandor {
namespace {

constexpr int kWaitMs = 20000; // a limit for a stuck program only; nothing is timed

// A breakpoint of the program itself (the kernel raises SIGTRAP for it, or a
// library raises it): a fault, not a request to end.
TEST(ShutdownSignalsTest, ABreakpointOfTheProgramItselfStillEndsItWithItsSignal)
{
    const std::vector<std::pair<std::string, void (*)()>> breakpoints = {
#if defined(__x86_64__) || defined(__i386__)
        {"int3", [] { asm volatile("int3"); }},
#endif
        {"raise", [] { ::raise(SIGTRAP); }},
    };
    for (const auto& [name, breakpoint] : breakpoints) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            int argc = 1;
            char program[] = "child";
            char* argv[] = {program, nullptr};
            QCoreApplication app(argc, argv);
            bool asked = false;
            ShutdownSignals watched([&asked](int) { asked = true; });
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            breakpoint();
            ::_exit(asked ? 3 : 0); // still running: the breakpoint was taken for a request
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTRAP) << name << ": status " << status;
    }
}

#ifdef ZANDOR_APP
struct Folders {
    QTemporaryDir root;
    QString config() const { return root.path() + "/config"; }
    QString state() const { return root.path() + "/state"; }
    QString runtime() const { return root.path() + "/runtime"; }
};

// The games of slot 1's history, newest first (none when it is not there).
std::deque<GameRecord> history(const Folders& f)
{
    std::deque<GameRecord> games;
    HistoryFiles files(f.state() + "/zandorslot");
    if (const auto text = files.read(1))
        GameHistory::fromText(*text, games);
    return games;
}

TEST(SignalSaveTest, EverySignalThatEndsTheProgramSavesWhatThePlayerIsOwed)
{
    const int endings[] = {SIGTERM, SIGHUP,  SIGINT,  SIGQUIT, SIGUSR1,   SIGUSR2, SIGPIPE,
                           SIGALRM, SIGPROF, SIGVTALRM, SIGXCPU, SIGXFSZ, SIGSYS,  SIGTRAP};
    for (const int signal : endings) {
        SCOPED_TRACE(std::string("signal ") + ::strsignal(signal));
        Folders f;
        ASSERT_TRUE(f.root.isValid());
        ASSERT_TRUE(QDir().mkpath(f.runtime()));
        QFile::setPermissions(f.runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        {
            IniSettingsStore store(f.config().toStdString());
            ASSERT_TRUE(store.writeSettings(PlayerRecord::kGame, "player1",
                                            {{"bank", "100000"}, {"currentplayer", "Sig"}}));
            ASSERT_TRUE(store.writeSetting(PlayerRecord::kGame, "notice", "autoplay", "-1"));
        }
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", f.config());
        env.insert("XDG_STATE_HOME", f.state());
        env.insert("XDG_RUNTIME_DIR", f.runtime());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZANDOR_STARTUP_TRACE", "1");
        env.insert("ZANDOR_AUTOPLAY", "1");
        game.setProcessEnvironment(env);
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(ZANDOR_APP, {});
        ASSERT_TRUE(game.waitForStarted(kWaitMs));
        // Autoplay from the start: the signal comes once a game has been played,
        // at whatever moment of the next one.
        int waited = 0;
        while (history(f).empty() && game.state() == QProcess::Running && waited < kWaitMs) {
            game.waitForReadyRead(50);
            waited += 50;
        }
        ASSERT_FALSE(history(f).empty()) << game.readAll().constData();
        ::kill(static_cast<pid_t>(game.processId()), signal);
        ASSERT_TRUE(game.waitForFinished(kWaitMs));
        const QByteArray output = game.readAll();

        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << output.constData();
        EXPECT_EQ(game.exitCode(), 0);
        EXPECT_TRUE(output.contains("zandor-trace ending"));
        // The record and the history agree, with nothing left for the next start
        // to take back, and the next game may start.
        const std::deque<GameRecord> games = history(f);
        ASSERT_FALSE(games.empty());
        IniSettingsStore store(f.config().toStdString());
        EXPECT_EQ(store.readSetting(PlayerRecord::kGame, "player1", "bank"), std::to_string(games.front().creditAfter));
        EXPECT_EQ(store.readSetting(PlayerRecord::kGame, "player1", "games"), std::to_string(games.size()));
        EXPECT_EQ(store.readSetting(PlayerRecord::kGame, "player1", "currentplayer"), "Sig");
        EXPECT_FALSE(QFileInfo::exists(
            QString::fromStdString(InstanceLock::lockFile(f.config().toStdString() + "/zandorslot"))));
    }
}
#endif

} // namespace
} // namespace zandor
