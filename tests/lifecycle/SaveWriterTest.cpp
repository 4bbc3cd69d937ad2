// The writer of the game's saves: histories before the store, only the newest
// of each waiting, shared pools merged with what another program wrote, and a
// failed write told on the window's side; and what the next start puts right
// after a kill (cut-off saves, a history that went further than the record).
#include "TempConfig.h"
#include "core/MemoryHistoryStore.h"
#include "core/MemorySettingsStore.h"
#include "lifecycle/history/GameHistory.h"
#include "lifecycle/history/HistoryFiles.h"
#include "lifecycle/store/IniSettingsStore.h"
#include "lifecycle/store/PoolMerge.h"
#include "lifecycle/store/SaveWriter.h"
#include "lifecycle/StartRepair.h"
#include "lifecycle/store/WriterSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <mutex>
#include <optional>
#include <vector>

namespace zandor {
namespace {

using test::TempConfig;

// Notes every write in one list, and can hold the writer in its first write.
struct Journal {
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> writes;
    bool hold = false, holding = false;
    std::atomic<bool> fail = false;
    void note(const std::string& what)
    {
        std::unique_lock lock(m);
        writes.push_back(what);
        holding = true;
        cv.notify_all();
        cv.wait(lock, [this] { return !hold; });
    }
    void waitHolding()
    {
        std::unique_lock lock(m);
        cv.wait(lock, [this] { return holding; });
    }
    void release()
    {
        std::lock_guard lock(m);
        hold = false;
        holding = false;
        cv.notify_all();
    }
    void holdNext()
    {
        std::lock_guard lock(m);
        hold = true;
    }
};

struct JournalHistories : MemoryHistoryStore {
    explicit JournalHistories(Journal& j) : journal(j) {}
    bool write(int slot, const std::string& text) override
    {
        journal.note("history " + std::to_string(slot) + " " + text);
        return MemoryHistoryStore::write(slot, text);
    }
    Journal& journal;
};

struct JournalSettings : MemorySettingsStore {
    explicit JournalSettings(Journal& j) : journal(j) {}
    bool writeSettings(const std::string& a, const std::string& s, const Values& values) override
    {
        std::string what = a + "/" + s;
        for (const auto& [k, v] : values)
            what += " " + k + "=" + v;
        journal.note(what);
        MemorySettingsStore::writeSettings(a, s, values);
        return !journal.fail;
    }
    Journal& journal;
};

TEST(SaveWriterTest, HistoriesGoBeforeTheStoreAndOnlyTheNewestOfEachWaits)
{
    Journal journal;
    JournalHistories histories(journal);
    JournalSettings settings(journal);
    SaveWriter writer(histories, settings);
    WriterSettingsStore store(writer, settings);

    journal.holdNext();
    writer.write(1, "g1");
    journal.waitHolding(); // the writer is in its first write
    // Meanwhile the game plays on: two games, each with its record.
    store.writeSettings("zandorslot", "player1", {{"bank", "90"}, {"games", "1"}});
    writer.write(1, "g1 g2");
    store.writeSettings("zandorslot", "player1", {{"bank", "80"}, {"games", "2"}});
    store.writeSettings("zidazud", "player1", {{"grand", "5"}});
    writer.write(1, "g1 g2 g3");
    store.writeSettings("zandorslot", "player1", {{"bank", "70"}, {"games", "3"}});
    journal.release();
    EXPECT_TRUE(writer.flush());

    const std::vector<std::string> expected{"history 1 g1", "history 1 g1 g2 g3",
                                            "zandorslot/player1 bank=70 games=3", "zidazud/player1 grand=5"};
    EXPECT_EQ(journal.writes, expected);
    // A read sees everything handed over before it.
    store.writeSettings("zandorslot", "player1", {{"bank", "60"}});
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "60");
    EXPECT_EQ(writer.read(1), "g1 g2 g3");
}

TEST(SaveWriterTest, AFailedWriteIsToldByTheNextWriteAndByFlushOnce)
{
    Journal journal;
    JournalHistories histories(journal);
    JournalSettings settings(journal);
    SaveWriter writer(histories, settings);
    WriterSettingsStore store(writer, settings);
    journal.fail = true;
    // The writer is held inside each failing write until the window's side
    // has asked, so that what is told does not depend on which thread is first.
    journal.holdNext();
    EXPECT_TRUE(store.writeSettings("zandorslot", "player1", {{"bank", "1"}})); // handed over: not known yet
    journal.waitHolding();
    journal.release();
    writer.wait();
    journal.holdNext();
    EXPECT_FALSE(store.writeSettings("zandorslot", "player1", {{"bank", "2"}})); // the first one failed
    journal.waitHolding();
    journal.release();
    EXPECT_FALSE(store.flush()); // the second one failed too
    journal.fail = false;
    EXPECT_TRUE(store.writeSettings("zandorslot", "player1", {{"bank", "3"}}));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(writer.failures(), 0); // the histories' count: none of theirs failed
}

struct MergeCase {
    std::optional<std::int32_t> stored;
    std::int32_t base, value, expected;
    std::optional<std::int32_t> written = std::nullopt;
};

TEST(PoolMergeTest, WhatThisGameDidIsAppliedToWhatTheStoreHolds)
{
    const MergeCase cases[] = {
        {1000, 1000, 1100, 1100}, // nobody else: the value
        {1500, 1000, 1100, 1600}, // grown elsewhere by 500, here by 100
        {900, 1000, 1100, 1000},  // won elsewhere (back to a lower value), grown here
        {1700, 1100, 100, 700},   // won here (seed 100), grown elsewhere by 600 meanwhile
        {1650, 1100, 100, 150, 1600}, // the same, the store at 1600 after this game's last write
        {100, 1100, 100, 100},    // won here and elsewhere
        {std::nullopt, 1000, 1100, 1100},
        {2147483000, 1000, 2000, 2147483647}, // never past the largest pool
    };
    for (const MergeCase& c : cases)
        EXPECT_EQ(PoolMerge::merged(c.stored, c.base, c.value, c.written), c.expected)
            << (c.stored ? *c.stored : -1) << " " << c.base << " " << c.value;
    EXPECT_EQ(PoolMerge::mergedText("abc", "1000", "1100"), "1100");
}

TEST(SaveWriterTest, APoolAnotherProgramGrewIsNeverWrittenBackOlder)
{
    TempConfig config;
    IniSettingsStore files, other;
    ASSERT_TRUE(other.writeSettings("zidazud", "player1", {{"grand", "1000"}, {"major", "300"}}));
    MemoryHistoryStore none;
    SaveWriter writer(none, files);
    WriterSettingsStore store(writer, files, {"zidazud"});
    EXPECT_EQ(store.readSettings("zidazud", "player1", {"grand", "major"}),
              (std::vector<std::string>{"1000", "300"}));
    // Another game of the family grows the grand pool while this one plays.
    ASSERT_TRUE(other.writeSetting("zidazud", "player1", "grand", "1500"));
    store.writeSettings("zidazud", "player1", {{"grand", "1100"}, {"major", "310"}});
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(other.readSetting("zidazud", "player1", "grand"), "1600");
    EXPECT_EQ(other.readSetting("zidazud", "player1", "major"), "310");
    // This game wins the grand pool (back to its seed) while the other grows it.
    ASSERT_TRUE(other.writeSetting("zidazud", "player1", "grand", "1650"));
    store.writeSettings("zidazud", "player1", {{"grand", "100"}});
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(other.readSetting("zidazud", "player1", "grand"), "150");
    // The game's own keys are written as they are.
    ASSERT_TRUE(other.writeSetting("zandorslot", "player1", "bank", "5"));
    store.writeSettings("zandorslot", "player1", {{"bank", "4"}});
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(other.readSetting("zandorslot", "player1", "bank"), "4");
}

TEST(StartRepairTest, OnlyTheGamesOwnCutOffSavesAreRemoved)
{
    TempConfig config;
    QTemporaryDir state;
    IniSettingsStore files;
    HistoryFiles histories(state.path());
    ASSERT_TRUE(files.writeSetting("zandorslot", "player1", "bank", "5"));
    ASSERT_TRUE(files.writeSetting("zidazud", "player1", "grand", "5"));
    ASSERT_TRUE(histories.write(1, "zandor-history 1\n"));
    const QString game = config.dir.path() + "/zandorslot/", pools = config.dir.path() + "/zidazud/";
    const QString hist = state.path() + "/";
    // Only the names the game's writer gives its temporary files.
    const QStringList cutOff{game + ".zandorslot.ini.zandor-tmp-aB3dE9", pools + ".zidazud.ini.zandor-tmp-QwErTy",
                             hist + ".player1.history.zandor-tmp-x1Y2z3", hist + ".player6.history.zandor-tmp-AAAAAA"};
    // The player's own files, whatever their names look like.
    const QStringList kept{game + "zandorslot.ini", game + "zandorslot.ini.damaged", game + "zandorslot.ini.backup",
                           game + "zandorslot.ini.2024Q1", pools + "zidazud.ini.backup", hist + "player1.history.backup",
                           hist + "player3.history.saved1", game + "zandorslot.ini.aB3dE9", hist + "player1.history.x1Y2z3",
                           game + ".zandorslot.ini.zandor-tmp-aB3dE", game + ".zandorslot.ini.zandor-tmp-aB3dE9x",
                           game + ".other.ini.zandor-tmp-aB3dE9", game + "zandorslot.ini.zandor-tmp-aB3dE9",
                           hist + "player1.history", hist + ".player7.history.zandor-tmp-AAAAAA",
                           hist + "player1.history.damaged", hist + "player1.history.a-b_c."};
    for (const QString& f : cutOff + kept) {
        QFile file(f);
        if (!file.exists()) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << f.toStdString();
        }
    }
    EXPECT_EQ(StartRepair::removeCutOffSaves(files, histories), cutOff.size());
    for (const QString& f : cutOff)
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    for (const QString& f : kept)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
}

GameRecord gameOf(std::int32_t before, std::int32_t after)
{
    GameRecord g;
    g.lines = 25;
    g.coinsPerLine = 1;
    g.creditBefore = before;
    g.creditAfter = after;
    g.spin.symbols.fill(1);
    return g;
}

struct AlignCase {
    const char* name;
    bool historyNewer;
    GameRecord last;
    std::int32_t bank;
    std::size_t gamesAfter;     // games the history keeps
    std::int32_t lastCreditAfter; // of the last game kept
};

TEST(StartRepairTest, AHistoryThatWentFurtherThanTheRecordIsTakenBackToIt)
{
    GameRecord collected = gameOf(1000, 975);
    collected.takeWin = 500;
    collected.creditAfter = 1475;
    const AlignCase cases[] = {
        {"agrees", true, gameOf(1000, 975), 975, 2, 975},
        {"a game the record never saw", true, gameOf(1000, 975), 1000, 1, 1000},
        {"a collect the record never saw", true, collected, 975, 2, 975},
        {"coins inserted after the last game", false, gameOf(1000, 975), 1325, 2, 975},
        // The clock set back between the two writes: the history is the older
        // file, and still one game ahead of the record.
        {"a game the record never saw, the clock set back", false, gameOf(1000, 975), 1000, 1, 1000},
        {"a collect the record never saw, the clock set back", false, collected, 975, 2, 975},
        // An older record put back (cp -p keeps its old time): nothing explains
        // its credit, and the history keeps the credits it was written with.
        {"an older record restored", false, gameOf(1000, 975), 4200, 2, 975},
        {"an older record restored, the history newer", true, collected, 4200, 2, 1475},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempConfig config;
        QTemporaryDir state;
        IniSettingsStore files;
        HistoryFiles histories(state.path());
        const std::deque<GameRecord> games{c.last, gameOf(1025, 1000)}; // newest first
        auto write = [&] { ASSERT_TRUE(histories.write(1, GameHistory::toText(games))); };
        auto record = [&] { ASSERT_TRUE(files.writeSetting("zandorslot", "player1", "bank", std::to_string(c.bank))); };
        record();
        write();
        // The one written first, ten seconds before the other.
        const QString older = c.historyNewer ? config.file("zandorslot") : histories.fileOf(1);
        const timespec before[2] = {{::time(nullptr) - 10, 0}, {::time(nullptr) - 10, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(older).constData(), before, 0), 0);
        StartRepair::alignHistories(files, histories);
        std::deque<GameRecord> after;
        ASSERT_TRUE(GameHistory::fromText(histories.read(1).value_or(""), after));
        ASSERT_EQ(after.size(), c.gamesAfter);
        EXPECT_EQ(after.front().creditAfter, c.lastCreditAfter);
    }
}

} // namespace
} // namespace zandor
