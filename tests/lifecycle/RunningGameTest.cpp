// One running game per settings folder, and a game whose saves cannot happen:
// the lock itself, then the game program driven by signals.
#include "TempConfig.h"
#include "lifecycle/store/IniSettingsStore.h"
#include "lifecycle/store/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zandor {
namespace {

using test::TempConfig;

constexpr int kWaitMs = 20000; // a limit for a stuck program only; nothing is timed

std::string gameFolder(const TempConfig& config) { return config.dir.path().toStdString() + "/zandorslot"; }

TEST(InstanceLockTest, OneHolderAtATimeAndTheLockGoesWithIt)
{
    TempConfig config;
    {
        InstanceLock first(gameFolder(config));
        EXPECT_EQ(first.state(), InstanceLock::State::Held);
        InstanceLock second(gameFolder(config));
        EXPECT_EQ(second.state(), InstanceLock::State::HeldElsewhere);
    }
    InstanceLock third(gameFolder(config));
    EXPECT_EQ(third.state(), InstanceLock::State::Held);
}

TEST(InstanceLockTest, ALockLeftBehindIsTakenOverOnlyWhenItsProgramIsGone)
{
    TempConfig config;
    // A game that died holding the lock.
    const pid_t pid = ::fork();
    if (pid == 0) {
        auto* lock = new InstanceLock(gameFolder(config)); // never released
        ::_exit(lock->state() == InstanceLock::State::Held ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(InstanceLock::lockFile(gameFolder(config)))));
    EXPECT_EQ(InstanceLock(gameFolder(config)).state(), InstanceLock::State::Held);

    // A lock file that names no program: being written just now, or left half
    // made long ago.
    const QString path = QString::fromStdString(InstanceLock::lockFile(gameFolder(config)));
    QFile(path).open(QIODevice::WriteOnly);
    EXPECT_EQ(InstanceLock(gameFolder(config)).state(), InstanceLock::State::HeldElsewhere);
    const timespec longAgo[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), longAgo, 0), 0);
    EXPECT_EQ(InstanceLock(gameFolder(config)).state(), InstanceLock::State::Held);
}

TEST(InstanceLockTest, ALockFileThatCannotBeMadeStillLetsOnlyOneGamePlay)
{
    TempConfig config;
    // Where the lock file belongs there is a folder (as good as a full disk or a
    // read-only folder: no lock file can be made).
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(InstanceLock::lockFile(gameFolder(config)))));
    {
        InstanceLock first(gameFolder(config));
        EXPECT_EQ(first.state(), InstanceLock::State::Held);
        EXPECT_FALSE(first.fileHeld());
        // A second game, in a program of its own, does not play over the first.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            ::_exit(InstanceLock(gameFolder(config)).state() == InstanceLock::State::HeldElsewhere ? 0 : 1);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(InstanceLock(gameFolder(config)).state(), InstanceLock::State::Held);
}

#ifdef ZANDOR_APP
// The game program without a screen, its output (with the start-up trace) read
// as it comes.
class GameProgram {
public:
    GameProgram()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZANDOR_STARTUP_TRACE", "1");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(ZANDOR_APP, {});
    }
    ~GameProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kWaitMs);
        }
    }
    // Reads the output until it holds text; false when the program ended or
    // stalled first.
    bool waitFor(const QByteArray& text)
    {
        while (!output.contains(text)) {
            if (!process.waitForReadyRead(kWaitMs))
                return false;
            output += process.readAll();
        }
        return true;
    }
    // Sends the signal and waits for the end; true when it ended by itself with code.
    bool endsWith(int signal, int code)
    {
        ::kill(static_cast<pid_t>(process.processId()), signal);
        if (!process.waitForFinished(kWaitMs))
            return false;
        output += process.readAll();
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == code;
    }

    QProcess process;
    QByteArray output;
};

// A file's bytes and modification time, to see that nothing touched it.
struct FileState {
    QByteArray bytes;
    long long mtimeNs = -1;
    bool operator==(const FileState&) const = default;
};
FileState stateOf(const QString& path)
{
    FileState s;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        s.bytes = f.readAll();
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        s.mtimeNs = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    return s;
}

TEST(RunningGameTest, ASecondGameOnTheSameSettingsSaysSoAndEndsWithoutTouchingTheStore)
{
    TempConfig config;
    IniSettingsStore store;
    ASSERT_TRUE(store.writeSettings("zandorslot", "player1", {{"bank", "5000"}, {"currentplayer", "Ann"}}));
    ASSERT_TRUE(store.writeSetting("zidazud", "player1", "grand", "700"));

    GameProgram first;
    ASSERT_TRUE(first.waitFor("zandor-trace loaded")) << first.output.constData();
    const FileState game = stateOf(config.file("zandorslot")), pools = stateOf(config.file("zidazud"));

    GameProgram second;
    ASSERT_TRUE(second.waitFor("zandor-trace message: Zandor Slots is already running. / Only one game can be "
                               "played at a time."))
        << second.output.constData();
    EXPECT_FALSE(second.output.contains("zandor-trace shown"));
    // Closing the message (here by a signal, which also ends it) ends the program.
    EXPECT_TRUE(second.endsWith(SIGTERM, 1)) << second.output.constData();
    EXPECT_EQ(stateOf(config.file("zandorslot")), game);
    EXPECT_EQ(stateOf(config.file("zidazud")), pools);

    // The first game plays on and saves at its end; then a new game may start.
    EXPECT_EQ(first.process.state(), QProcess::Running);
    EXPECT_TRUE(first.endsWith(SIGTERM, 0)) << first.output.constData();
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "5000");
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "machinepay"), "5");
    GameProgram third;
    ASSERT_TRUE(third.waitFor("zandor-trace loaded")) << third.output.constData();
    EXPECT_FALSE(third.output.contains("zandor-trace message"));
    EXPECT_TRUE(third.endsWith(SIGTERM, 0));
}

TEST(RunningGameTest, AGameThatWasKilledDoesNotKeepTheNextOneOut)
{
    TempConfig config;
    {
        GameProgram killed;
        ASSERT_TRUE(killed.waitFor("zandor-trace loaded")) << killed.output.constData();
        ::kill(static_cast<pid_t>(killed.process.processId()), SIGKILL);
        ASSERT_TRUE(killed.process.waitForFinished(kWaitMs));
    }
    GameProgram next;
    ASSERT_TRUE(next.waitFor("zandor-trace loaded")) << next.output.constData();
    EXPECT_FALSE(next.output.contains("zandor-trace message"));
    EXPECT_TRUE(next.endsWith(SIGTERM, 0));
}

TEST(RunningGameTest, AGameThatCannotSaveSaysSoOnceAtTheStartAndStillEndsWhenTold)
{
    TempConfig config;
    IniSettingsStore store;
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "bank", "5000"));
    // A folder where the settings file's lock belongs: no save of it can happen.
    ASSERT_TRUE(QDir().mkpath(config.file("zandorslot") + ".lock"));
    const FileState before = stateOf(config.file("zandorslot"));

    GameProgram game;
    ASSERT_TRUE(game.waitFor("zandor-trace message: Your game cannot be saved in " +
                             QFile::encodeName(config.dir.path()) + "."))
        << game.output.constData();
    // Asked to end while the message is open: it ends, trying its save once more
    // without a second message.
    EXPECT_TRUE(game.endsWith(SIGTERM, 0)) << game.output.constData();
    EXPECT_EQ(game.output.count("zandor-trace message"), 1);
    EXPECT_EQ(stateOf(config.file("zandorslot")), before);
    // Ended before the record was read: nothing of a record never loaded is
    // saved, not even the pools.
    EXPECT_FALSE(QFileInfo::exists(config.file("zidazud")));
}

TEST(RunningGameTest, AStoreThatCannotBeSavedWithAHistoryOutOfStepIsToldOnceAndTheHistoryKept)
{
    TempConfig config;
    IniSettingsStore store;
    ASSERT_TRUE(store.writeSettings("zandorslot", "player1", {{"bank", "5000"}, {"games", "7"}}));
    // The last game the history holds ended on another credit than the record's
    // (a record that could not be saved after it), and the history is the older file.
    ASSERT_TRUE(QDir().mkpath(config.historyFolder()));
    const QString history = config.historyFolder() + "/player1.history";
    {
        QFile f(history);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("zandor-history 1\nt=1700000000000 l=25 c=1 cb=7000 in=0 ca=6975 s=111111111111111:0:1:0:0:\n");
    }
    const timespec earlier[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(history).constData(), earlier, 0), 0);
    const FileState historyBefore = stateOf(history);

    GameProgram game;
    ASSERT_TRUE(game.waitFor("zandor-trace loaded")) << game.output.constData();
    EXPECT_EQ(stateOf(history), historyBefore); // the record counts it: no repair
    // From now on the settings file's lock can never be taken.
    ASSERT_TRUE(QDir().mkpath(config.file("zandorslot") + ".lock"));
    ::kill(static_cast<pid_t>(game.process.processId()), SIGTERM);
    // What is true, once; the history, written by nobody this run, is kept.
    ASSERT_TRUE(game.waitFor("zandor-trace message: Your game cannot be saved")) << game.output.constData();
    EXPECT_TRUE(game.endsWith(SIGTERM, 0)) << game.output.constData();
    EXPECT_EQ(game.output.count("zandor-trace message"), 1) << game.output.constData();
    EXPECT_FALSE(game.output.contains("game history cannot be saved")) << game.output.constData();
    EXPECT_EQ(stateOf(history), historyBefore);
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "5000");
}
TEST(RunningGameTest, AnEndWhoseSaveFailsSaysSoAndASecondSignalEndsItWithTheMessageOpen)
{
    TempConfig config;
    IniSettingsStore store;
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "bank", "5000"));
    GameProgram game;
    ASSERT_TRUE(game.waitFor("zandor-trace loaded")) << game.output.constData();
    // From now on the settings file's lock can never be taken.
    ASSERT_TRUE(QDir().mkpath(config.file("zandorslot") + ".lock"));

    ::kill(static_cast<pid_t>(game.process.processId()), SIGTERM);
    ASSERT_TRUE(game.waitFor("zandor-trace message: Your game cannot be saved")) << game.output.constData();
    EXPECT_TRUE(game.endsWith(SIGTERM, 0)) << game.output.constData();
    EXPECT_EQ(game.output.count("zandor-trace message"), 1);
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "5000");
}
// The game on a disk of its own that is full (a small tmpfs; mounting one needs
// root, elsewhere the test is skipped): no running.lock can be written.
TEST(RunningGameTest, OnAFullDiskASecondGameIsKeptOutAndTheFirstSaysTheDiskIsFullOnce)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a disk of its own is mounted as root only";
    TempConfig config;
    const QString disk = config.dir.path() + "/disk";
    ASSERT_TRUE(QDir().mkpath(disk));
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(disk)};
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk + "/config")); // put back by config
    qputenv("XDG_STATE_HOME", QFile::encodeName(disk + "/state"));
    IniSettingsStore store;
    ASSERT_TRUE(store.writeSettings("zandorslot", "player1", {{"bank", "5000"}, {"currentplayer", "Ann"}}));
    const FileState record = stateOf(QString::fromStdString(store.filePath("zandorslot")));
    {
        QFile filler(disk + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

    GameProgram first;
    ASSERT_TRUE(first.waitFor("zandor-trace message: Your game cannot be saved in " + QFile::encodeName(disk) +
                              "/config. / The disk is full"))
        << first.output.constData();
    GameProgram second;
    ASSERT_TRUE(second.waitFor("zandor-trace message: Zandor Slots is already running.")) << second.output.constData();
    EXPECT_TRUE(second.endsWith(SIGTERM, 1)) << second.output.constData();
    // Ended with its message open: nothing more is said, and nothing is touched.
    EXPECT_TRUE(first.endsWith(SIGTERM, 0)) << first.output.constData();
    EXPECT_EQ(first.output.count("zandor-trace message"), 1) << first.output.constData();
    EXPECT_EQ(stateOf(QString::fromStdString(store.filePath("zandorslot"))), record);
    EXPECT_TRUE(QDir(disk + "/state/zandorslot").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}
#endif

} // namespace
} // namespace zandor
