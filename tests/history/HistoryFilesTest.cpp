// The histories on disk: one file per slot in the state folder, written whole
// or not at all (a writer killed at random moments always leaves a history that
// reads), damaged files set aside, a deleted slot's file gone.
#include "lifecycle/history/GameHistory.h"
#include "lifecycle/history/HistoryFiles.h"
#include "ScriptedDialogs.h"
#include "core/MemorySettingsStore.h"
#include "lifecycle/history/ReportingHistoryStore.h"
#include "lifecycle/store/SaveWriter.h"
#include "lifecycle/store/WholeFile.h"
#include "core/MemoryHistoryStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <vector>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace zandor;

namespace {

std::deque<GameRecord> gamesUpTo(int n)
{
    std::deque<GameRecord> games;
    for (int i = 1; i <= n; ++i) {
        GameRecord g;
        g.time = i;
        g.lines = 25;
        g.coinsPerLine = 1;
        g.creditBefore = 10000 - i;
        g.creditAfter = 10000 - i - 1;
        g.spin.symbols.fill(static_cast<std::uint8_t>(i % 13 + 1));
        // Long records, so that a write takes a while.
        for (int k = 0; k < 20; ++k)
            g.freeSpins.push_back(g.spin);
        games.push_front(g);
    }
    return games;
}

class HistoryFilesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder() const { return dir.path() + QStringLiteral("/state/zandorslot"); }
};

TEST_F(HistoryFilesTest, EachSlotHasItsOwnFileThatReadsBackAsWritten)
{
    HistoryFiles files(folder());
    EXPECT_FALSE(files.read(1).has_value());
    const std::string one = GameHistory::toText(gamesUpTo(3));
    ASSERT_TRUE(files.write(1, one)); // the folder is made
    ASSERT_TRUE(files.write(2, "zandor-history 1\n"));
    EXPECT_EQ(files.read(1), one);
    EXPECT_EQ(files.fileOf(1), folder() + "/player1.history");
    EXPECT_TRUE(QFile::exists(folder() + "/player2.history"));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 2); // no temporary file left

    files.remove(1);
    EXPECT_FALSE(files.read(1).has_value());
    EXPECT_TRUE(files.read(2).has_value());
}

TEST_F(HistoryFilesTest, TheStateFolderComesFromTheEnvironmentWhenItIsAbsolute)
{
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/somewhere/state");
    EXPECT_EQ(HistoryFiles::defaultFolder(), "/somewhere/state/zandorslot");
    qputenv("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(HistoryFiles::defaultFolder(), QDir::homePath() + "/.local/state/zandorslot");
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(HistoryFiles::defaultFolder(), QDir::homePath() + "/.local/state/zandorslot");
    if (!saved.isNull())
        qputenv("XDG_STATE_HOME", saved);
}

TEST_F(HistoryFilesTest, ADamagedFileIsSetAsideNeverOverAnEarlierOne)
{
    HistoryFiles files(folder());
    QStringList told;
    files.onDamagedFile = [&](const QString& file, const QString& keptAs) { told << file << keptAs; };
    ASSERT_TRUE(files.write(4, "first damage"));
    files.setAside(4);
    EXPECT_EQ(told, (QStringList{files.fileOf(4), files.fileOf(4) + ".damaged"}));
    ASSERT_TRUE(files.write(4, "second damage"));
    files.setAside(4);
    EXPECT_FALSE(files.read(4).has_value());
    QFile a(files.fileOf(4) + ".damaged"), b(files.fileOf(4) + ".damaged.2");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "first damage");
    EXPECT_EQ(b.readAll(), "second damage");

    // A folder where the file belongs is no history: it reads as damaged, not as none.
    ASSERT_TRUE(QDir().mkpath(files.fileOf(5)));
    EXPECT_EQ(files.read(5), std::string());
}

TEST_F(HistoryFilesTest, AHistoryWithWindowsLineEndsReadsAsItsGames)
{
    const std::string text = GameHistory::toText(gamesUpTo(3));
    std::string crlf;
    for (char ch : text)
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    std::deque<GameRecord> games;
    ASSERT_TRUE(GameHistory::fromText(crlf, games));
    EXPECT_EQ(games, gamesUpTo(3));
    // A carriage return anywhere else is still damage.
    EXPECT_FALSE(GameHistory::fromText("zandor-history 1\n" + gamesUpTo(1)[0].toLine() + "\r\r\n", games));
}

TEST_F(HistoryFilesTest, ALinkInASlotsPlaceIsReadThroughThenReplacedByAFileOfOurOwn)
{
    HistoryFiles files(folder());
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QString elsewhere = dir.path() + QStringLiteral("/elsewhere.txt");
    const std::string before = GameHistory::toText(gamesUpTo(1));
    {
        QFile f(elsewhere);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before.data(), qint64(before.size()));
    }
    ASSERT_TRUE(QFile::link(elsewhere, files.fileOf(1)));
    EXPECT_EQ(files.read(1), before);

    const std::string after = GameHistory::toText(gamesUpTo(2));
    ASSERT_TRUE(files.write(1, after));
    EXPECT_FALSE(QFileInfo(files.fileOf(1)).isSymLink());
    EXPECT_EQ(files.read(1), after);
    QFile target(elsewhere);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll().toStdString(), before); // never written through the link
}

TEST_F(HistoryFilesTest, AFolderThatCannotBeMadeCannotBeWritten)
{
    EXPECT_TRUE(HistoryFiles(folder()).canWrite()); // made when missing
    QFile blocker(dir.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HistoryFiles files(dir.path() + QStringLiteral("/file/zandorslot"));
    EXPECT_FALSE(files.canWrite());
    EXPECT_FALSE(files.write(1, "zandor-history 1\n"));
    // Through the game's writer: it says so before a write, a write is counted
    // as a failure of the histories, and the store's saves are not failed by it.
    MemorySettingsStore settings;
    SaveWriter writer(files, settings);
    EXPECT_FALSE(writer.canWrite());
    writer.write(1, "zandor-history 1\n");
    writer.writeSettings("zandorslot", "player1", {{"bank", "5"}});
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(writer.failures(), 1);
    EXPECT_EQ(settings.readSetting("zandorslot", "player1", "bank"), "5");
    // As the game has it: the player is told at the start, before any game, once.
    test::ScriptedDialogs dialogs;
    ReportingHistoryStore reporting(writer, dialogs, files.folder().toStdString());
    EXPECT_EQ(reporting.read(1), std::nullopt);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, reporting.cannotSaveText());
    reporting.write(1, "zandor-history 1\n");
    writer.wait();
    reporting.write(1, "zandor-history 1\n");
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

// A store that takes its time over each write, and notes the order of what it is asked.
class SlowStore : public MemoryHistoryStore {
public:
    bool write(int slot, const std::string& text) override
    {
        usleep(20000);
        std::lock_guard lock(m);
        log.push_back(std::to_string(slot) + ":" + text);
        return MemoryHistoryStore::write(slot, text);
    }
    std::vector<std::string> logged()
    {
        std::lock_guard lock(m);
        return log;
    }
    std::mutex m;
    std::vector<std::string> log;
};

TEST(SaveWriterHistoryTest, WritesOnItsOwnThreadTheNewestTextOfEachSlotAndFinishesBeforeRemoving)
{
    SlowStore slow;
    MemorySettingsStore settings;
    {
        SaveWriter writer(slow, settings);
        writer.write(1, "a");
        writer.write(1, "b"); // may replace "a" before it is written
        writer.write(2, "x");
        EXPECT_EQ(writer.read(1), "b"); // what was handed over, written or not
        writer.write(1, "c");
        writer.wait();
        EXPECT_EQ(slow.texts.at(1), "c");
        EXPECT_EQ(slow.texts.at(2), "x");
        const auto log = slow.logged();
        EXPECT_LE(log.size(), 4u);
        EXPECT_EQ(std::count(log.begin(), log.end(), "1:c"), 1);

        writer.write(2, "y");
        writer.remove(2); // never written after it is removed
        EXPECT_EQ(slow.texts.count(2), 0u);
        writer.write(3, "damaged");
        writer.wait();
        writer.setAside(3);
        EXPECT_EQ(slow.setAsideTexts.at(3), "damaged");
        writer.write(4, "last");
    } // the end writes what is waiting
    EXPECT_EQ(slow.texts.at(4), "last");
    EXPECT_EQ(slow.texts.count(2), 0u);
}

// A writer killed at random moments: the file always holds a whole history, of
// the last game the writer finished writing or of the one it was writing.
TEST_F(HistoryFilesTest, AWriterKilledAtAnyMomentLeavesTheLastWholeHistory)
{
    HistoryFiles files(folder());
    std::mt19937 rng(20261213);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            HistoryFiles writer(folder());
            for (int n = 1;; ++n) {
                if (!writer.write(1, GameHistory::toText(gamesUpTo(n % 300 + 1))))
                    _exit(3);
                const int done = n % 300 + 1;
                if (write(pipeEnds[1], &done, sizeof done) != sizeof done)
                    _exit(4);
            }
        }
        close(pipeEnds[1]);
        usleep(std::uniform_int_distribution<int>(2000, 60000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;
        int last = 0, done = 0;
        while (read(pipeEnds[0], &done, sizeof done) == sizeof done)
            last = done;
        close(pipeEnds[0]);

        const auto text = files.read(1);
        if (last == 0 && !text) // killed before its first write
            continue;
        ASSERT_TRUE(text.has_value());
        std::deque<GameRecord> games;
        ASSERT_TRUE(GameHistory::fromText(*text, games));
        if (last == 0) // killed before it finished one: the last round's, or its first
            continue;
        // The one it finished, or the next one whose rename it made before telling.
        const int held = static_cast<int>(games.size());
        EXPECT_TRUE(held == last || held == last % 300 + 1) << "held " << held << ", last finished " << last;
        EXPECT_EQ(games, gamesUpTo(held));
    }
    EXPECT_EQ(QDir(folder()).entryList({"*.history"}, QDir::Files).size(), 1);
    // What the kills left behind bears the writer's mark, and is all the
    // clean-up at the next start removes.
    for (const QString& name : QDir(folder()).entryList(QDir::Files | QDir::Hidden)) {
        if (name != "player1.history") {
            EXPECT_TRUE(WholeFile::isTemporaryOf(QFile::encodeName(name).toStdString(), "player1.history"))
                << name.toStdString();
        }
    }
}

TEST_F(HistoryFilesTest, AFullDiskLeavesTheHistoryAsItWasAndIsToldAsSuch)
{
    HistoryFiles files(folder());
    const std::string before = GameHistory::toText(gamesUpTo(3));
    ASSERT_TRUE(files.write(1, before));
    files.faults.writing = [](const QString&) { return ENOSPC; };
    EXPECT_FALSE(files.write(1, GameHistory::toText(gamesUpTo(4))));
    EXPECT_EQ(files.lastError(), ENOSPC);
    EXPECT_EQ(files.read(1), before);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"player1.history"});
    // The player hears that the disk is full.
    MemorySettingsStore settings;
    SaveWriter writer(files, settings);
    test::ScriptedDialogs dialogs;
    ReportingHistoryStore reporting(writer, dialogs, folder().toStdString());
    reporting.write(1, GameHistory::toText(gamesUpTo(4)));
    writer.wait();
    reporting.write(1, GameHistory::toText(gamesUpTo(5)));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find("The disk is full"), std::string::npos) << dialogs.shown[0].text;
    // Once the game has said the disk is full for the record, not again for the history.
    test::ScriptedDialogs quiet;
    ReportingHistoryStore second(writer, quiet, folder().toStdString());
    second.toldDiskFull = [] { return true; };
    second.write(1, GameHistory::toText(gamesUpTo(4)));
    writer.wait();
    second.write(1, GameHistory::toText(gamesUpTo(5)));
    EXPECT_TRUE(quiet.shown.empty());
}

TEST_F(HistoryFilesTest, AnEmptyFileIsAHistoryWithoutGamesNotADamagedOne)
{
    HistoryFiles files(folder());
    ASSERT_TRUE(QDir().mkpath(folder()));
    QFile empty(files.fileOf(2));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(files.read(2), std::nullopt);
}

TEST_F(HistoryFilesTest, AFileThisUserMayNotReadIsToldByNameLeftAsItIsAndNeverWrittenOver)
{
    HistoryFiles files(folder());
    const std::string theirs = GameHistory::toText(gamesUpTo(2));
    ASSERT_TRUE(files.write(3, theirs));
    // Another owner's file of mode 600 (played through the reading seam: the
    // tests may run as root, who reads everything).
    files.faults.reading = [&files](const QString& path) { return path == files.fileOf(3) ? EACCES : 0; };
    QStringList told;
    MemorySettingsStore settings;
    SaveWriter writer(files, settings);
    test::ScriptedDialogs dialogs;
    ReportingHistoryStore reporting(writer, dialogs, folder().toStdString());
    files.onUnreadableFile = [&](const QString& file, int error) {
        EXPECT_EQ(error, EACCES);
        told << file;
        reporting.unreadableFile(file.toStdString());
    };
    EXPECT_EQ(reporting.read(3), std::nullopt);
    EXPECT_EQ(reporting.read(3), std::nullopt);
    EXPECT_EQ(told, QStringList{files.fileOf(3)});
    reporting.write(3, GameHistory::toText(gamesUpTo(1)));
    writer.wait();
    reporting.write(3, GameHistory::toText(gamesUpTo(1)));
    writer.remove(3);
    writer.wait();
    ASSERT_EQ(dialogs.shown.size(), 1u); // the one message, naming the file
    EXPECT_EQ(dialogs.shown[0].text, ReportingHistoryStore::unreadableText(files.fileOf(3).toStdString()));
    files.faults.reading = nullptr;
    EXPECT_EQ(files.read(3), theirs); // untouched, not renamed
    EXPECT_FALSE(QFileInfo::exists(files.fileOf(3) + ".damaged"));
    if (::geteuid() != 0) { // the real thing, where the tests do not run as root
        HistoryFiles real(folder());
        ASSERT_TRUE(QFile::setPermissions(real.fileOf(3), QFileDevice::WriteOwner));
        real.onUnreadableFile = [&told](const QString& file, int) { told << file; };
        EXPECT_EQ(real.read(3), std::nullopt);
        EXPECT_FALSE(real.write(3, "zandor-history 1\n"));
        ASSERT_TRUE(QFile::setPermissions(real.fileOf(3), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_EQ(real.read(3), theirs);
    }
}

} // namespace
