// The settings files at their edges: files of several megabytes and of many
// thousand keys, lines and files that cannot be read, a lock that cannot be
// taken, and a folder that cannot be written to.
#include "TempConfig.h"
#include "lifecycle/store/IniSettingsStore.h"
#include "lifecycle/store/PlayerRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zandor {
namespace {

using test::TempConfig;

// Writes the bytes exactly as given, bypassing the store, and makes the parent folders first; an
// ASSERT in this void helper ends only the helper, not the test.
void writeRaw(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened yields an empty array, so a missing file and an empty one compare
// the same.
QByteArray readRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The numbers match player 1's lines in paddedFile, and grand, major and minor match the pools
// file the tests write beside it.
Modzandor aRecord()
{
    Modzandor m;
    m.howmanyspins = 4;
    m.soundonoff = -1;
    m.machinepay = 3;
    m.winroll = 1;
    m.reelspeed = 8;
    m.amountinvested = 20000;
    m.wager = 12000;
    m.total = 9000;
    m.bank = 5000;
    m.games = 600;
    m.currentplayer = "Ann Lee";
    m.grandwon = 1;
    m.majorwon = 2;
    m.minorwon = 3;
    m.grand = 150000;
    m.major = 25000;
    m.minor = 2500;
    return m;
}

// The 17 values of a record, to compare two.
std::vector<std::string> valuesOf(const Modzandor& m)
{
    // 16 numbers widened to long, then the name: 17 strings, compared in order.
    std::vector<std::string> v;
    for (long n : {long(m.howmanyspins), long(m.soundonoff), long(m.machinepay), long(m.winroll), long(m.reelspeed),
                   long(m.amountinvested), long(m.wager), long(m.total), long(m.bank), long(m.games),
                   long(m.grandwon), long(m.majorwon), long(m.minorwon), long(m.grand), long(m.major),
                   long(m.minor)})
        v.push_back(std::to_string(n));
    v.push_back(m.currentplayer);
    return v;
}

// A file as a person or another program could leave it: comments, blank lines
// and other programs' sections around player 1's record, to about `bytes`.
QByteArray paddedFile(long long bytes, int* keys = nullptr)
{
    // Other sections fill the first half, player 1's record follows, and more sections fill the
    // rest; the size is checked only before each section, so the result runs slightly past bytes.
    QByteArray out = "; Settings of the slot games on this computer\n\n";
    int n = 0;
    int section = 0;
    // section and n keep counting across both loops, so every section name is unique, and *keys
    // receives the total of their keys.
    while (out.size() < bytes / 2) {
        out += "[otherprogram" + QByteArray::number(section++) + "]\n";
        for (int k = 0; k < 50; ++k, ++n)
            out += "option" + QByteArray::number(k) + "=value number " + QByteArray::number(n) + "\n";
        out += "; a comment that some editor left behind, long enough to pad the file a little\n\n";
    }
    out += "[player1]\nhowmanyspins=4\nsoundonoff=-1\nmachinepay=3\nwinroll=1\nreelspeed=8\namountinvested=20000\n"
           "wager=12000\ntotal=9000\nbank=5000\ngames=600\ncurrentplayer=Ann Lee\ngrandwon=1\nmajorwon=2\n"
           "minorwon=3\n\n";
    while (out.size() < bytes) {
        out += "[otherprogram" + QByteArray::number(section++) + "]\n";
        for (int k = 0; k < 50; ++k, ++n)
            out += "option" + QByteArray::number(k) + "=value number " + QByteArray::number(n) + "\n";
    }
    if (keys)
        *keys = n;
    return out;
}

TEST(StoreFilesTest, AFileOfSeveralMegabytesReadsWholeAndASaveKeepsEverythingElseInIt)
{
    TempConfig config;
    IniSettingsStore store;
    int otherKeys = 0;
    // 3 << 20 is 3 MiB.
    const QByteArray big = paddedFile(3 << 20, &otherKeys);
    ASSERT_GT(big.size(), 3 << 20);
    writeRaw(config.file("zandorslot"), big);
    writeRaw(config.file("zidazud"), "[player1]\ngrand=150000\nmajor=25000\nminor=2500\n");

    Modzandor loaded;
    PlayerRecord(store, loaded).loadPlayerRecord("1", PlayerRecord::LoadMode::StartUp);
    EXPECT_EQ(valuesOf(loaded), valuesOf(aRecord()));

    loaded.bank = 5500;
    loaded.games = 601;
    ASSERT_TRUE(PlayerRecord(store, loaded).savePlayerRecord("1"));
    QSettings family(config.file("zandorslot"), QSettings::IniFormat);
    EXPECT_EQ(family.status(), QSettings::NoError);
    EXPECT_EQ(family.value("player1/bank").toString(), "5500");
    EXPECT_EQ(family.value("player1/games").toString(), "601");
    EXPECT_EQ(family.value("player1/currentplayer").toString(), "Ann Lee");
    EXPECT_EQ(family.value("otherprogram0/option0").toString(), "value number 0");
    // Section k holds values 50k to 50k + 49, so option49 of section 7 reads 350 + 49 = 399.
    EXPECT_EQ(family.value("otherprogram7/option49").toString(), "value number 399");
    int keys = 0;
    for (const QString& group : family.childGroups())
        if (group.startsWith("otherprogram")) {
            family.beginGroup(group);
            keys += int(family.childKeys().size());
            family.endGroup();
        }
    EXPECT_EQ(keys, otherKeys);
    // Player 1's keys stay where they were, in their order.
    const QByteArray after = readRaw(config.file("zandorslot"));
    // Finding the whole block, with the blank line and the next section right after it, shows the
    // two changed values were rewritten in place rather than moved.
    EXPECT_TRUE(after.contains("[player1]\nhowmanyspins=4\nsoundonoff=-1\nmachinepay=3\nwinroll=1\nreelspeed=8\n"
                               "amountinvested=20000\nwager=12000\ntotal=9000\nbank=5500\ngames=601\n"
                               "currentplayer=Ann Lee\ngrandwon=1\nmajorwon=2\nminorwon=3\n\n[otherprogram"));
}

TEST(StoreFilesTest, AnUnclosedQuoteLosesOnlyItsOwnLine)
{
    TempConfig config;
    IniSettingsStore store;
    writeRaw(config.file("zandorslot"), "[player1]\nbank=\"12345\ngames=7\nwager=9\n\"odd=1\ntotal=4\n"
                                        "[player2]\nbank=3\ncurrentplayer=\"Ann, Lee\"\n");
    // The line with the unclosed quote reads as empty, while the lines after it, including the one
    // starting with a quote, are still read.
    EXPECT_EQ(store.readSettings("zandorslot", "player1", {"bank", "games", "wager", "total"}),
              (std::vector<std::string>{"", "7", "9", "4"}));
    // A quoted value keeps its comma and loses its quotes.
    EXPECT_EQ(store.readSettings("zandorslot", "player2", {"bank", "currentplayer"}),
              (std::vector<std::string>{"3", "Ann, Lee"}));

    // The unreadable line is gone from the file written next, which QSettings
    // reads in full.
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "bank", "500"));
    QSettings family(config.file("zandorslot"), QSettings::IniFormat);
    EXPECT_EQ(family.status(), QSettings::NoError);
    EXPECT_EQ(family.value("player1/bank").toString(), "500");
    EXPECT_EQ(family.value("player1/total").toString(), "4");
    EXPECT_EQ(family.value("player2/currentplayer").toString(), "Ann, Lee");
    EXPECT_FALSE(readRaw(config.file("zandorslot")).contains("12345"));
}

TEST(StoreFilesTest, AFileThatIsNotTextIsMovedAsideOnceAndWhatIsStillTextIsRead)
{
    TempConfig config;
    IniSettingsStore store;
    std::vector<std::string> reported;
    store.onDamagedFile = [&](const std::string& file, const std::string& keptAs) {
        reported.push_back(file + " > " + keptAs);
    };
    const QString file = config.file("zandorslot");
    const std::string fileText = file.toStdString();
    // A crash left a block of zeros in the middle of the file; one header is hit.
    const QByteArray damaged = "[player1]\nbank=5000\ngames=6" + QByteArray(40, '\0') + "00\nwager=70\n" +
                               QByteArray("[play\0er2]\n", 11) + "bank=9\n[player3]\nbank=8\n";
    writeRaw(file, damaged);

    // games is lost to the zeros, while bank and wager on either side are read.
    EXPECT_EQ(store.readSettings("zandorslot", "player1", {"bank", "games", "wager"}),
              (std::vector<std::string>{"5000", "", "70"}));
    EXPECT_EQ(reported, std::vector<std::string>{fileText + " > " + fileText + ".damaged"});
    EXPECT_EQ(readRaw(file + ".damaged"), damaged);
    // The damaged file is moved, not copied, so nothing is left at the old path.
    EXPECT_FALSE(QFileInfo::exists(file));
    // Not told again: the store now reads as empty until the next write.
    EXPECT_EQ(store.readSetting("zandorslot", "player2", "bank"), "");
    EXPECT_EQ(reported.size(), 1u);

    // Another damaged file later keeps the first one's copy.
    writeRaw(file, QByteArray("\xFF\xFE[\0p\0l\0a\0y\0e\0r\0", 16));
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "games", "601"));
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_EQ(readRaw(file + ".damaged"), damaged);
    // The second damaged file gets a numbered name, so the first one's copy is not overwritten.
    EXPECT_EQ(readRaw(file + ".damaged.2"), QByteArray("\xFF\xFE[\0p\0l\0a\0y\0e\0r\0", 16));
    // Nothing of that file could be read, so the write leaves only the new key.
    EXPECT_EQ(readRaw(file), "[player1]\ngames=601\n");

    // A write that meets a damaged file carries on with what could be read of it.
    writeRaw(file, damaged);
    ASSERT_TRUE(store.writeSetting("zandorslot", "player3", "games", "1"));
    // player2 goes with its damaged header, its bank=9 line included; the games line of player 1
    // goes too, and player3 keeps bank=8 and gains the new key.
    EXPECT_EQ(readRaw(file), "[player1]\nbank=5000\nwager=70\n\n[player3]\nbank=8\ngames=1\n");
    EXPECT_EQ(reported.size(), 3u);
}

// The opens and replacements of one file while f runs, seen by inotify.
struct FileActivity {
    // Counts IN_OPEN, which fires for an open in any mode.
    int reads = 0;
    // A rename onto the name (IN_MOVED_TO) or a file created with it (IN_CREATE); each name is
    // counted separately, so a temporary file is counted under its own name.
    int replacements = 0;
};
template <class F>
std::map<std::string, FileActivity> activity(const QString& folder, F f)
{
    // Non-blocking, so the read loop ends once the queue is empty instead of waiting for more
    // events.
    const int fd = ::inotify_init1(IN_NONBLOCK);
    EXPECT_GE(fd, 0);
    const QByteArray name = QFile::encodeName(folder);
    // The two paths are folders, so events name the files inside them; failures to add a watch are
    // not checked.
    for (const char* app : {"/zandorslot", "/zidazud"})
        ::inotify_add_watch(fd, (name + app).constData(), IN_OPEN | IN_MOVED_TO | IN_CREATE);
    f();
    std::map<std::string, FileActivity> seen;
    // Each event is a fixed header followed by len bytes of name, so the buffer is aligned for
    // that header.
    alignas(inotify_event) char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            // len 0 means the event concerns the watched folder itself, which has no name to
            // count.
            if (e->len > 0) {
                FileActivity& a = seen[e->name];
                if (e->mask & IN_OPEN)
                    ++a.reads;
                if (e->mask & (IN_MOVED_TO | IN_CREATE))
                    ++a.replacements;
            }
            p += sizeof(inotify_event) + e->len;
        }
    }
    ::close(fd);
    return seen;
}

TEST(StoreFilesTest, ARecordIsSavedWithOneReadAndOneWriteOfEachFileAndLoadedWithOneRead)
{
    TempConfig config;
    IniSettingsStore store;
    writeRaw(config.file("zandorslot"), paddedFile(1 << 20));
    writeRaw(config.file("zidazud"), "[player1]\ngrand=1\n");
    Modzandor mod = aRecord();

    const auto saved = activity(config.dir.path(), [&] { EXPECT_TRUE(PlayerRecord(store, mod).savePlayerRecord("1")); });
    // Saving a record over a 1 MiB file still opens each file once and puts a new one in place
    // once.
    EXPECT_EQ(saved.at("zandorslot.ini").reads, 1);
    EXPECT_EQ(saved.at("zandorslot.ini").replacements, 1);
    EXPECT_EQ(saved.at("zidazud.ini").reads, 1);
    EXPECT_EQ(saved.at("zidazud.ini").replacements, 1);

    const auto loaded = activity(config.dir.path(), [&] {
        PlayerRecord(store, mod).loadPlayerRecord("1", PlayerRecord::LoadMode::SlotSelection);
    });
    EXPECT_EQ(loaded.at("zandorslot.ini").reads, 1);
    // A load opens each file once and replaces nothing.
    EXPECT_EQ(loaded.at("zandorslot.ini").replacements, 0);
    EXPECT_EQ(loaded.at("zidazud.ini").reads, 1);
    EXPECT_EQ(valuesOf(mod), valuesOf(aRecord()));

    // A new record goes in with its keys in the order of the record.
    const auto fresh = activity(config.dir.path(), [&] { EXPECT_TRUE(PlayerRecord(store, mod).savePlayerRecord("4")); });
    // Player 4 is new, so its section is added after everything already in the file.
    EXPECT_EQ(fresh.at("zandorslot.ini").replacements, 1);
    EXPECT_TRUE(readRaw(config.file("zandorslot"))
                    .endsWith("[player4]\nhowmanyspins=4\nsoundonoff=-1\nmachinepay=3\nwinroll=1\nreelspeed=8\n"
                              "amountinvested=20000\nwager=12000\ntotal=9000\nbank=5000\ngames=600\n"
                              "currentplayer=Ann Lee\ngrandwon=1\nmajorwon=2\nminorwon=3\n"));
    EXPECT_EQ(readRaw(config.file("zidazud")),
              "[player1]\ngrand=150000\nmajor=25000\nminor=2500\n\n[player4]\ngrand=150000\nmajor=25000\nminor=2500\n");
}

TEST(StoreFilesTest, ALockThatCanNeverBeTakenFailsTheSaveAndIsKnownAhead)
{
    TempConfig config;
    IniSettingsStore store;
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "bank", "100"));
    // A folder at the lock's path can never be taken as a lock, and it only blocks this file:
    // canWrite still holds for the pools file.
    ASSERT_TRUE(QDir().mkpath(config.file("zandorslot") + ".lock")); // a folder where the lock belongs
    EXPECT_FALSE(store.canWrite("zandorslot"));
    EXPECT_TRUE(store.canWrite("zidazud"));

    Modzandor mod = aRecord();
    // The save reports failure even though the pools part is written.
    EXPECT_FALSE(PlayerRecord(store, mod).savePlayerRecord("1"));
    // The pools, in their own file, are saved all the same; the game's file is as it was.
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "100");
    EXPECT_EQ(store.readSetting("zidazud", "player1", "grand"), "150000");
    EXPECT_TRUE(QFileInfo(config.file("zandorslot") + ".lock").isDir());
}

TEST(StoreFilesTest, ALockHeldByARunningProgramFailsTheSaveAfterAShortWaitAndIsTakenOnceItGoes)
{
    TempConfig config;
    IniSettingsStore store;
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "bank", "100"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    // The child takes the lock and reports by the pipe whether it has it; _exit leaves without
    // running the test program's exit handlers.
    if (holder == 0) {
        QLockFile lock(config.file("zandorslot") + ".lock");
        const char ok = lock.tryLock(0) ? 'y' : 'n';
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &ok, 1);
        ::pause(); // holds the lock until killed
        ::_exit(0);
    }
    char ok = 0;
    // Blocks until the child reports, so the writes below run only while the lock is held.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');

    // canWrite is true because a held lock can still be let go of, unlike the folder in the test
    // before.
    EXPECT_TRUE(store.canWrite("zandorslot")); // a held lock is let go of in the end
    EXPECT_FALSE(store.writeSettings("zandorslot", "player1", {{"bank", "200"}}));
    EXPECT_FALSE(store.writeSettings("zandorslot", "player1", {{"bank", "300"}})); // the end's second save
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "100");

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // Once the holder is killed and reaped, the next write takes the lock.
    EXPECT_TRUE(store.writeSettings("zandorslot", "player1", {{"bank", "400"}}));
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "400");
}

// Runs f in a child process as a user other than the folder's owner (as root,
// the user nobody; otherwise the folder is made read-only meanwhile) and
// returns its exit status.
template <class F>
int withoutWriteAccess(const QString& folder, F f)
{
    // f's result becomes the child's exit code, so only its low 8 bits survive; 99 means dropping
    // to the other user failed, and -1 means the child ended by a signal.
    const QByteArray path = QFile::encodeName(folder);
    const bool root = ::geteuid() == 0;
    // 0555 takes write access from everyone while the child runs; 0755 gives it back after
    // waitpid.
    if (!root)
        ::chmod(path.constData(), 0555);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group is changed first, since after setuid an unprivileged process may no longer
        // change it.
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(99);
        ::_exit(f());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!root)
        ::chmod(path.constData(), 0755);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StoreFilesTest, AFolderThatCannotBeWrittenToIsKnownAheadAndItsRecordsStillRead)
{
    TempConfig config;
    IniSettingsStore store;
    Modzandor saved = aRecord();
    ASSERT_TRUE(PlayerRecord(store, saved).savePlayerRecord("1"));
    // 0755 lets the other user enter the folders and read the files after the parent's writes.
    for (const QString& path : {config.dir.path(), config.dir.path() + "/zandorslot", config.dir.path() + "/zidazud"})
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0755), 0);

    const int result = withoutWriteAccess(config.dir.path() + "/zandorslot", [&] {
        int failures = 0;
        // Each failure sets its own bit, 1, 2 or 4, so the exit code tells which checks went
        // wrong, and 0 means none did.
        failures += store.canWrite("zandorslot") ? 1 : 0; // cannot
        Modzandor mod;
        PlayerRecord record(store, mod);
        record.loadPlayerRecord("1", PlayerRecord::LoadMode::StartUp);
        failures += mod.bank == 5000 && mod.currentplayer == "Ann Lee" ? 0 : 2;
        mod.bank = 7000;
        failures += record.savePlayerRecord("1") ? 4 : 0; // fails
        return failures;
    });
    EXPECT_EQ(result, 0);
    // The failed save left the bank at 5000.
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "5000");
}

} // namespace
} // namespace zandor
