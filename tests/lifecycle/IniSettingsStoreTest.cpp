/*
 * Tests one INI file per application name in the user's configuration folder, read and written
 * through IniSettingsStore, then PlayerRecord and ReportingSettingsStore on top of it. Each test
 * first makes a TempConfig and takes its expected paths and file contents from it. Many checks
 * compare the store against a fresh QSettings on the same file, so whatever the store writes or
 * reads must agree with how QSettings sees that file. Later tests force failures: damaged,
 * oversized, unreadable or locked files, a full disk and a file size limit. In each case a write
 * either succeeds or leaves the previous file byte for byte.
 */
#include "TempConfig.h"
#include "lifecycle/store/IniSettingsStore.h"
#include "ScriptedDialogs.h"
#include "lifecycle/store/PlayerRecord.h"
#include "lifecycle/store/ReportingSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QPoint>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zandor {
namespace {

using test::TempConfig;

// Treats the std::string as UTF-8, so the texts the store returns compare as the same characters
// QSettings decodes.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Plants exact bytes at a path, creating missing parent folders and truncating any file already
// there, so tests can set up damaged or foreign files that the store never wrote.
void writeRaw(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// QSettings' reading of a key, as another program of the family sees it.
QString familyReads(const QString& file, const QString& key, QSettings::Status* status = nullptr)
{
    // A new QSettings on each call reads the file as it is on disk now, so no earlier in-memory
    // state hides a change; status reports a parse error to the caller.
    QSettings s(file, QSettings::IniFormat);
    if (status)
        *status = s.status();
    // A missing key gives an invalid QVariant, which turns into an empty string.
    return s.value(key).toString();
}

// The two application names must give two separate files. The path must equal the one QSettings
// computes in user scope when organisation and application are both that name, so other Qt
// programs share the same file.
TEST(IniSettingsStoreTest, EachApplicationHasItsFileInTheUsersConfigurationFolder)
{
    TempConfig config;
    IniSettingsStore store;
    EXPECT_TRUE(store.writeSetting("zandorslot", "player1", "bank", "5"));
    EXPECT_TRUE(store.writeSetting("zidazud", "player1", "grand", "7"));
    EXPECT_TRUE(QFileInfo::exists(config.file("zandorslot")));
    EXPECT_TRUE(QFileInfo::exists(config.file("zidazud")));
    EXPECT_EQ(q(store.filePath("zidazud")), config.file("zidazud"));

    // A Qt program of the family finds the pools by the same rule.
    QSettings family(QSettings::IniFormat, QSettings::UserScope, "zidazud", "zidazud");
    EXPECT_EQ(family.fileName(), config.file("zidazud"));
    EXPECT_EQ(family.value("player1/grand").toString(), "7");
}

TEST(IniSettingsStoreTest, TheFolderIsXdgConfigHomeWhenAbsoluteElseDotConfigAtHome)
{
    TempConfig config;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", "/home/player");
    // HOME was just changed, yet the folder is still the TempConfig folder, so here it does not
    // come from HOME.
    EXPECT_EQ(IniSettingsStore::userConfigFolder(), config.dir.path().toStdString());
    // A relative XDG_CONFIG_HOME is ignored, and the folder falls back to HOME plus "/.config", as
    // it does when the variable is unset.
    qputenv("XDG_CONFIG_HOME", "relative/dir");
    EXPECT_EQ(IniSettingsStore::userConfigFolder(), "/home/player/.config");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(IniSettingsStore::userConfigFolder(), "/home/player/.config");
    // The layout is folder, then the application name, then the name plus ".ini".
    EXPECT_EQ(IniSettingsStore().filePath("zandorslot"), "/home/player/.config/zandorslot/zandorslot.ini");
    // Restored so later tests see the HOME they started with.
    qputenv("HOME", oldHome);
}

TEST(IniSettingsStoreTest, ApplicationNamesCannotLeaveTheFolder)
{
    TempConfig config;
    IniSettingsStore store;
    // Each of these names would give no file, or a path outside the folder, so filePath returns
    // "", writes fail and reads give "".
    for (const char* name : {"", ".", "..", "../escape", "a/b", "/abs"}) {
        EXPECT_EQ(store.filePath(name), "") << name;
        EXPECT_FALSE(store.writeSetting(name, "player1", "bank", "1")) << name;
        EXPECT_EQ(store.readSetting(name, "player1", "bank"), "") << name;
    }
    // The five-character name holds a NUL; code that read it as a C string would see only "zid",
    // so it must be refused too.
    EXPECT_FALSE(store.writeSetting(std::string("zid\0x", 5), "player1", "bank", "1"));
    EXPECT_TRUE(QDir(config.dir.path()).isEmpty());
    // Also checks the parent of the folder, where "../escape" would have landed.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(config.dir.path()).path() + "/escape"));
}

// Texts that need care in an INI file: each must come back unchanged, through
// this store and through QSettings.
const char* const kTexts[] = {
    "-1", "0", "56765", "", "Ann Lee", "@home", "@@x", "@Invalid()", "@ByteArray(x)", "a,b", "a, b", "x=y",
    "semi;colon", " padded ", "quote\"d", "back\\slash", "tab\there", "line\nbreak", "cr\rlf",
    "Zo\xC3\xAB", "\xF0\x9F\x98\x80 smile", "\x01" "1", "[player2]", "#hash", "%41", "trailing\\",
    "\"quoted\"",
};

TEST(IniSettingsStoreTest, TextsRoundTripAndReadTheSameThroughQSettings)
{
    TempConfig config;
    IniSettingsStore store;
    int i = 0;
    for (const char* text : kTexts) {
        // Each text gets its own key, k0, k1 and so on, so the second loop can find every one of
        // them again.
        const std::string key = "k" + std::to_string(i++);
        ASSERT_TRUE(store.writeSetting("zandorslot", "player1", key, text)) << text;
        EXPECT_EQ(store.readSetting("zandorslot", "player1", key), text);
        // The bytes the store wrote must decode in QSettings to the same UTF-8 text.
        EXPECT_EQ(familyReads(config.file("zandorslot"), q("player1/" + key)), QString::fromUtf8(text));
    }
    // Everything written earlier is still there.
    i = 0;
    // Rereads every key once all are written, so a later write that disturbs an earlier key fails
    // here.
    for (const char* text : kTexts)
        EXPECT_EQ(store.readSetting("zandorslot", "player1", "k" + std::to_string(i++)), text);
}

TEST(IniSettingsStoreTest, ReadsWhatQSettingsWrites)
{
    TempConfig config;
    IniSettingsStore store;
    {
        // The inner block ends the QSettings object, which writes its changes to the file before
        // the store reads it.
        QSettings family(config.file("zidazud"), QSettings::IniFormat);
        int i = 0;
        for (const char* text : kTexts)
            family.setValue("player1/t" + QString::number(i++), QString::fromUtf8(text));
        family.setValue("player1/int", 42);
        family.setValue("player1/negative", -32768);
        // QSettings stores a QByteArray in its @ByteArray form; the store must still return the
        // plain "12".
        family.setValue("player1/bytes", QByteArray("12"));
        family.setValue("player1/list", QStringList{"1", "2"});
        family.setValue("player1/invalid", QVariant());
        family.setValue("player1/point", QPoint(1, 2));
        // QSettings writes a key with no group under its General section; the store reads it with
        // an empty section name.
        family.setValue("top", "level");
    }
    int i = 0;
    for (const char* text : kTexts)
        EXPECT_EQ(store.readSetting("zidazud", "player1", "t" + std::to_string(i++)), text);
    EXPECT_EQ(store.readSetting("zidazud", "player1", "int"), "42");
    EXPECT_EQ(store.readSetting("zidazud", "player1", "negative"), "-32768");
    EXPECT_EQ(store.readSetting("zidazud", "player1", "bytes"), "12");
    // A list, an invalid value and a point have no single text, so each reads as "".
    EXPECT_EQ(store.readSetting("zidazud", "player1", "list"), "");
    EXPECT_EQ(store.readSetting("zidazud", "player1", "invalid"), "");
    EXPECT_EQ(store.readSetting("zidazud", "player1", "point"), "");
    EXPECT_EQ(store.readSetting("zidazud", "", "top"), "level");
    // The same key in another section or another application's file is not found.
    EXPECT_EQ(store.readSetting("zidazud", "player2", "int"), "");
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "int"), "");
}

TEST(IniSettingsStoreTest, AWriteKeepsEveryOtherKeyOfTheFile)
{
    TempConfig config;
    const QString file = config.file("zidazud");
    // Values of many types, nested groups, non-ASCII names and an explicit General group that the
    // store's one write must carry over unchanged.
    const QVariantMap others{
        {"top", "level"},
        {"player1/major", 250},
        {"player1/list", QStringList{"a", "b,c"}},
        {"player1/bytes", QByteArray("\xff\x00z", 3)},
        {"player1/point", QPoint(3, 4)},
        {"player1/sub/key", "deep"},
        {"other/sp\xC3\x9F" "e", "\xC3\xA4"},
        {"General/x", 1},
        {"player2/grand", -5},
    };
    {
        QSettings family(file, QSettings::IniFormat);
        for (auto it = others.begin(); it != others.end(); ++it)
            family.setValue(it.key(), it.value());
    }
    IniSettingsStore store;
    ASSERT_TRUE(store.writeSetting("zidazud", "player1", "grand", "1000"));

    QSettings family(file, QSettings::IniFormat);
    // After the store rewrites the file, QSettings must still parse it without error and find
    // every old value equal as a QVariant.
    EXPECT_EQ(family.status(), QSettings::NoError);
    EXPECT_EQ(family.value("player1/grand").toString(), "1000");
    for (auto it = others.begin(); it != others.end(); ++it)
        EXPECT_EQ(family.value(it.key()), it.value()) << it.key().toStdString();
}

TEST(IniSettingsStoreTest, AnotherProgramsWriteBetweenTwoOfOursIsKept)
{
    TempConfig config;
    IniSettingsStore store;
    const QString file = config.file("zidazud");
    ASSERT_TRUE(store.writeSetting("zidazud", "player1", "major", "5"));
    struct stat before = {};
    // The size and time stamp are recorded so that the replacement below can be made to look
    // identical on disk.
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);

    // Another program replaces the file within the same clock tick: same size,
    // same time stamp.
    {
        QSaveFile other(file);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        // "major=7" is the same length as the "major=5" the store wrote, so the file size stays
        // the same.
        other.write("[player1]\nmajor=7\n");
        ASSERT_TRUE(other.commit());
    }
    const timespec times[2] = {before.st_atim, before.st_mtim};
    // Puts back the earlier access and modification times. Any check of the file by size and time
    // alone would then miss the change.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);

    ASSERT_TRUE(store.writeSetting("zidazud", "player1", "grand", "9"));
    // The store's next write must start from the file on disk, so the other program's 7 survives
    // next to the new grand.
    EXPECT_EQ(store.readSetting("zidazud", "player1", "major"), "7");
    EXPECT_EQ(store.readSetting("zidazud", "player1", "grand"), "9");
}

TEST(IniSettingsStoreTest, DamagedFilesReadAsQSettingsReadsThemAndTakeNewWrites)
{
    TempConfig config;
    IniSettingsStore store;
    // A fixed seed gives the same noise on every run.
    std::mt19937 bytes(20240611);
    QByteArray noise(8192, '\0');
    for (char& c : noise)
        c = char(bytes() & 0xFF);

    const QByteArray cases[] = {
        noise,
        QByteArray(64, '\0'),
        QByteArray("\xFF\xFE[\0p\0l\0a\0y\0e\0r\0", 16),
        "[player1]\nba",                                       // cut off mid-write
        "[player1]\nbank=",                                    // cut off after the key
        "[player1\nbank=5\n",                                  // header without its bracket
        "[player1]\nbank=5\n[player1]\nbank=abc\n",            // the later duplicate wins
        "[player1]\n\\\nbank=5\n",                             // an escaped line break
        "garbage ; comment\n[player1] trailing\n  bank = 6 ; note\n",
        "[player1]\nbank=\"1\"2,3\n",
        "\xEF\xBB\xBF[player1]\nbank=8\n",                     // with a byte order mark
    };
    int n = 0;
    for (const QByteArray& junk : cases) {
        // Each case gets its own application name, so no file is shared between cases.
        const std::string app = "damaged" + std::to_string(n++);
        const QString file = q(store.filePath(app));
        writeRaw(file, junk);
        QSettings::Status status;
        const QString expected = familyReads(file, "player1/bank", &status);
        // Whatever QSettings makes of the damage, even an empty value, the store must read the
        // same.
        EXPECT_EQ(q(store.readSetting(app, "player1", "bank")), expected) << "case " << n - 1;

        // A write must succeed on every damaged file, keep the bank value as read before, and
        // leave a file that QSettings parses with no error.
        ASSERT_TRUE(store.writeSetting(app, "player1", "games", "42")) << "case " << n - 1;
        EXPECT_EQ(store.readSetting(app, "player1", "games"), "42");
        EXPECT_EQ(q(store.readSetting(app, "player1", "bank")), expected) << "case " << n - 1;
        EXPECT_EQ(familyReads(file, "player1/games", &status), "42") << "case " << n - 1;
        EXPECT_EQ(status, QSettings::NoError) << "case " << n - 1;
    }
}

TEST(IniSettingsStoreTest, JunkLeavesTheRecordUnreadable)
{
    TempConfig config;
    IniSettingsStore store;
    // "abc" is no number and 40000 is refused as well, and the pool file is only DEL bytes.
    writeRaw(config.file("zandorslot"), "[player1]\nbank=abc\nsoundonoff=40000\n\x01\x02\x03\n[play");
    writeRaw(config.file("zidazud"), QByteArray(300, '\x7F'));
    Modzandor mod;
    // Non-zero starting values show that the load left them alone instead of setting them to 0.
    mod.bank = 12;
    mod.soundonoff = -1;
    mod.grand = 34;
    PlayerRecord(store, mod).loadPlayerRecord("1", PlayerRecord::LoadMode::StartUp);
    EXPECT_EQ(mod.bank, 12);
    EXPECT_EQ(mod.soundonoff, -1);
    EXPECT_EQ(mod.grand, 34);
}

// Lines that read, written back by the next save, read the same again: a key
// whose name ends in '/' or in a backslash before the blanks (a '\\' written
// before the '=' would take it into an escape), and a U+FEFF that starts a
// text or follows an escape (a character of the text, not a byte-order mark).
TEST(IniSettingsStoreTest, WhatReadsFromAFileStillReadsAfterASaveWritesItBack)
{
    TempConfig config;
    IniSettingsStore store;
    const std::string bom = "\xEF\xBB\xBF";
    writeRaw(config.file("zandorslot"),
             QByteArray::fromStdString("[player1]\nx%2F=1\ny\\ =2\ncurrentplayer=" + bom + "Ann\nz=a\\t" + bom + "b\n"));
    const std::vector<std::string> keys = {"x/", "y/", "currentplayer", "z"};
    const std::vector<std::string> texts = {"1", "2", bom + "Ann", "a\t" + bom + "b"};
    // readSettings returns one text per key, in the order the keys were asked for.
    EXPECT_EQ(store.readSettings("zandorslot", "player1", keys), texts);
    // This write rewrites the whole file, including the lines that were planted raw.
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "bank", "5"));
    EXPECT_EQ(store.readSettings("zandorslot", "player1", keys), texts);
    // Set by this program, the same.
    ASSERT_TRUE(store.writeSettings("zandorslot", "player2", {{"k/", "3"}, {"name", bom + "Bo"}}));
    ASSERT_TRUE(store.writeSetting("zandorslot", "player2", "bank", "6"));
    EXPECT_EQ(store.readSettings("zandorslot", "player2", {"k/", "name", "bank"}),
              (std::vector<std::string>{"3", bom + "Bo", "6"}));
}

TEST(IniSettingsStoreTest, AFileOverTheLimitIsMovedAsideNotReplaced)
{
    TempConfig config;
    IniSettingsStore store;
    std::vector<std::string> reported;
    // The callback gets the file's path and the path its old contents were moved to.
    store.onDamagedFile = [&](const std::string& file, const std::string& keptAs) {
        reported.push_back(file + " > " + keptAs);
    };
    // Exactly kMaxFileSize bytes before the tail, so the file is larger than the limit and its
    // "bank=5" is never read.
    QByteArray big(IniSettingsStore::kMaxFileSize, 'x');
    big += "\n[player1]\nbank=5\n";
    writeRaw(config.file("zandorslot"), big);
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "");
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "games", "3"));
    // Nothing of the oversized file carries over into the new one; it survives only under the
    // ".damaged" name.
    EXPECT_EQ(config.contents("zandorslot"), "[player1]\ngames=3\n");
    const QString aside = config.file("zandorslot") + ".damaged";
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), big);
    EXPECT_EQ(reported, std::vector<std::string>{config.file("zandorslot").toStdString() + " > " + aside.toStdString()});
}

TEST(IniSettingsStoreTest, WhatCannotBeReadIsNotOverwritten)
{
    TempConfig config;
    IniSettingsStore store;
    // A folder stands at the file's path: reads give "", the write fails, and the folder is left
    // as it was.
    ASSERT_TRUE(QDir().mkpath(config.file("zandorslot"))); // a folder where the file should be
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "");
    EXPECT_FALSE(store.writeSetting("zandorslot", "player1", "bank", "1"));
    EXPECT_TRUE(QFileInfo(config.file("zandorslot")).isDir());

    // No folder can be made where the configuration folder is a file.
    TempConfig blocked;
    // A plain file stands where the application's folder would have to be made, so the write has
    // nowhere to go.
    writeRaw(blocked.dir.path() + "/zidazud", "not a folder");
    EXPECT_FALSE(IniSettingsStore().writeSetting("zidazud", "player1", "grand", "1"));
}

// A child process runs f and reports its result in the exit status.
template <class F>
int inChild(F f)
{
    // The child runs f and leaves through _exit with f's result, which skips atexit handlers and
    // static destructors.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(f());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal gives -1 here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(IniSettingsStoreTest, AWriteThatRunsOutOfSpaceLeavesThePreviousFileWhole)
{
    TempConfig config;
    IniSettingsStore store;
    // 3000 filler bytes make the settings file larger than the child's 1 KiB limit, so rewriting
    // it must fail.
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "filler", std::string(3000, 'f')));
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "bank", "500"));
    const QByteArray before = config.contents("zandorslot");

    // The child may write files of 1 KiB at most: enough for the lock, not for
    // the new settings file.
    const int result = inChild([&] {
        // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the
        // child, so the store can report the failure.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return store.writeSetting("zandorslot", "player1", "bank", "900") ? 1 : 0;
    });
    // 0 means the store returned false.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(config.contents("zandorslot"), before);
    // Hidden files are listed too: no temporary copy or lock file is left next to the settings
    // file.
    EXPECT_EQ(QDir(QFileInfo(config.file("zandorslot")).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"zandorslot.ini"});
    // The limit was set only in the child, so the same write now succeeds.
    EXPECT_TRUE(store.writeSetting("zandorslot", "player1", "bank", "900"));
}

TEST(IniSettingsStoreTest, AFullDiskFailsTheWriteLeavesTheFileAndIsToldAsAFullDisk)
{
    TempConfig config;
    IniSettingsStore store;
    ASSERT_TRUE(store.writeSetting("zandorslot", "player1", "bank", "500"));
    const QByteArray before = config.contents("zandorslot");
    // The writing seam makes every write fail with the errno it returns, here ENOSPC.
    store.faults.writing = [](const QString&) { return ENOSPC; };
    EXPECT_FALSE(store.writeSetting("zandorslot", "player1", "bank", "900"));
    EXPECT_EQ(store.lastError(), ENOSPC);
    EXPECT_EQ(config.contents("zandorslot"), before);
    test::ScriptedDialogs dialogs;
    // The reporting store wraps the same store, with the dialogs and the folder it names in its
    // message.
    ReportingSettingsStore reporting(store, dialogs, config.dir.path().toStdString());
    EXPECT_FALSE(reporting.writeSetting("zandorslot", "player1", "bank", "900"));
    // One failed write shows one dialog, whose text names the folder and the full disk.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Your game cannot be saved in " + config.dir.path().toStdString() +
                                         ".\nThe disk is full, so the credit and statistics of this game will not be "
                                         "kept while it stays full.");
    store.faults.writing = nullptr;
    EXPECT_TRUE(store.writeSetting("zandorslot", "player1", "bank", "900"));
    // A successful write sets lastError back to 0.
    EXPECT_EQ(store.lastError(), 0);
}

TEST(IniSettingsStoreTest, AFileThisUserMayNotReadIsToldByNameAndNeverMovedOrWrittenOver)
{
    TempConfig config;
    IniSettingsStore store;
    ASSERT_TRUE(store.writeSettings("zandorslot", "player1", {{"bank", "5000"}, {"currentplayer", "Ann"}}));
    ASSERT_TRUE(store.writeSetting("zidazud", "player1", "grand", "700"));
    const QByteArray game = config.contents("zandorslot"), pools = config.contents("zidazud");
    // Another user's files of mode 600 (through the reading seam: the tests may
    // run as root, who reads everything).
    const std::string gameFile = config.file("zandorslot").toStdString();
    const std::string poolsFile = config.file("zidazud").toStdString();
    // The reading seam reports EACCES for every file.
    store.faults.reading = [](const QString&) { return EACCES; };
    test::ScriptedDialogs dialogs;
    ReportingSettingsStore reporting(store, dialogs, config.dir.path().toStdString());
    // The store's callback gets the file and the error; here it passes the file to the reporting
    // store.
    store.onUnreadableFile = [&reporting](const std::string& file, int error) {
        EXPECT_EQ(error, EACCES);
        reporting.unreadableFile(file);
    };
    EXPECT_EQ(reporting.readSetting("zandorslot", "player1", "bank"), "");
    // A second failed read of the same file shows no second dialog.
    EXPECT_EQ(reporting.readSetting("zandorslot", "player1", "bank"), "");
    EXPECT_EQ(reporting.readSetting("zidazud", "player1", "grand"), "");
    // Writes to a file that could not be read are refused, so the contents that were not seen are
    // never replaced.
    EXPECT_FALSE(reporting.writeSettings("zandorslot", "player1", {{"bank", "0"}}));
    EXPECT_FALSE(reporting.writeSettings("zidazud", "player1", {{"grand", "0"}}));
    // Each file told once by its name, and nothing else said.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, ReportingSettingsStore::unreadableText(gameFile));
    EXPECT_EQ(dialogs.shown[1].text, ReportingSettingsStore::unreadableText(poolsFile));
    EXPECT_EQ(config.contents("zandorslot"), game);
    EXPECT_EQ(config.contents("zidazud"), pools);
    EXPECT_FALSE(QFileInfo::exists(config.file("zandorslot") + ".damaged"));
    EXPECT_FALSE(QFileInfo::exists(config.file("zidazud") + ".damaged"));

    // Only a user other than root is kept out by the file's mode.
    if (::geteuid() != 0) { // the real thing, where the tests do not run as root
        IniSettingsStore real;
        // Owner write only: the file can be neither read nor, by the store, written.
        ASSERT_TRUE(QFile::setPermissions(config.file("zandorslot"), QFileDevice::WriteOwner));
        std::vector<std::string> told;
        real.onUnreadableFile = [&told](const std::string& file, int) { told.push_back(file); };
        EXPECT_FALSE(real.canWrite("zandorslot"));
        EXPECT_EQ(real.readSetting("zandorslot", "player1", "bank"), "");
        EXPECT_FALSE(real.writeSetting("zandorslot", "player1", "bank", "0"));
        // After canWrite, a read and a write, the callback ran exactly once, for the game file.
        EXPECT_EQ(told, std::vector<std::string>{gameFile});
        // Read permission is given back so the contents can be compared.
        ASSERT_TRUE(QFile::setPermissions(config.file("zandorslot"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_EQ(config.contents("zandorslot"), game);
    }
}

TEST(IniSettingsStoreTest, ALockLeftByAProgramThatDiedIsTakenOver)
{
    TempConfig config;
    IniSettingsStore store;
    ASSERT_TRUE(store.writeSetting("zidazud", "player1", "grand", "1"));
    const QString lockPath = config.file("zidazud") + ".lock";
    const int locked = inChild([&] {
        // The lock is never released; the child's _exit runs no destructor, so the lock file stays
        // behind naming a process that no longer runs.
        QLockFile* lock = new QLockFile(lockPath); // never unlocked: the program dies holding it
        // A timeout of 0 tries once without waiting.
        return lock->tryLock(0) ? 0 : 1;
    });
    ASSERT_EQ(locked, 0);
    ASSERT_TRUE(QFileInfo::exists(lockPath));
    // The store must see that the lock's owner has died, take the lock over, write, and leave no
    // lock file behind.
    EXPECT_TRUE(store.writeSetting("zidazud", "player1", "grand", "2"));
    EXPECT_EQ(store.readSetting("zidazud", "player1", "grand"), "2");
    EXPECT_FALSE(QFileInfo::exists(lockPath));
}

TEST(IniSettingsStoreTest, ALockFileThatNamesNoProgramIsTakenOverOnceOld)
{
    // A program killed between creating the lock and writing its name into it.
    TempConfig config;
    IniSettingsStore store;
    ASSERT_TRUE(store.writeSetting("zidazud", "player1", "grand", "1"));
    const QString lockPath = config.file("zidazud") + ".lock";
    writeRaw(lockPath, "");
    // An empty lock file last changed 10 seconds ago; the store must treat it as abandoned and
    // take it over.
    const timespec longAgo[2] = {{::time(nullptr) - 10, 0}, {::time(nullptr) - 10, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lockPath).constData(), longAgo, 0), 0);
    EXPECT_TRUE(store.writeSetting("zidazud", "player1", "grand", "2"));
    EXPECT_EQ(store.readSetting("zidazud", "player1", "grand"), "2");
}

TEST(IniSettingsStoreTest, AFullRecordRoundTripsThroughTheFiles)
{
    TempConfig config;
    IniSettingsStore store;
    Modzandor saved;
    // 32767 and 2147483647 are the largest signed 16-bit and 32-bit values, so the round trip must
    // keep them whole.
    saved.howmanyspins = 32767;
    saved.soundonoff = -1;
    saved.machinepay = 2;
    saved.winroll = 1;
    saved.reelspeed = 8;
    saved.amountinvested = 2147483647;
    saved.wager = 99999;
    saved.total = 2147483647;
    saved.bank = 56765;
    saved.games = 4321;
    // The name holds an apostrophe, a comma and double quotes, all of which need care in an INI
    // file.
    saved.currentplayer = "O'Hara, \"Jo\"";
    saved.grandwon = 32767;
    saved.majorwon = 2;
    saved.minorwon = 3;
    saved.grand = 150;
    saved.major = 100;
    saved.minor = 1;
    // Saving goes through a copy, so saved keeps the expected values whatever the save does to its
    // record.
    Modzandor source = saved;
    PlayerRecord(store, source).savePlayerRecord("5");

    Modzandor loaded;
    PlayerRecord(store, loaded).loadPlayerRecord("5", PlayerRecord::LoadMode::StartUp);
    EXPECT_EQ(loaded.howmanyspins, saved.howmanyspins);
    EXPECT_EQ(loaded.soundonoff, saved.soundonoff);
    EXPECT_EQ(loaded.machinepay, saved.machinepay);
    EXPECT_EQ(loaded.winroll, saved.winroll);
    EXPECT_EQ(loaded.reelspeed, saved.reelspeed);
    EXPECT_EQ(loaded.amountinvested, saved.amountinvested);
    EXPECT_EQ(loaded.wager, saved.wager);
    EXPECT_EQ(loaded.total, saved.total);
    EXPECT_EQ(loaded.bank, saved.bank);
    EXPECT_EQ(loaded.games, saved.games);
    EXPECT_EQ(loaded.currentplayer, saved.currentplayer);
    EXPECT_EQ(loaded.grandwon, saved.grandwon);
    EXPECT_EQ(loaded.majorwon, saved.majorwon);
    EXPECT_EQ(loaded.minorwon, saved.minorwon);
    EXPECT_EQ(loaded.grand, saved.grand);
    EXPECT_EQ(loaded.major, saved.major);
    EXPECT_EQ(loaded.minor, saved.minor);

    // The pools go to their own file with exactly three keys, in this order, under the slot's
    // section.
    EXPECT_EQ(config.contents("zidazud"), "[player5]\ngrand=150\nmajor=100\nminor=1\n");
    QSettings game(config.file("zandorslot"), QSettings::IniFormat);
    // The game file holds only the saved slot's section.
    EXPECT_EQ(game.childGroups(), QStringList{"player5"});
    EXPECT_EQ(game.value("player5/total").toString(), "2147483647");
    EXPECT_EQ(game.value("player5/currentplayer").toString(), "O'Hara, \"Jo\"");
}

TEST(IniSettingsStoreTest, AFirstStartReadsAnEmptyStoreWithoutMakingFiles)
{
    TempConfig config;
    IniSettingsStore store;
    Modzandor mod;
    // Loading from an empty store must leave the record's zero and empty values as they are, and
    // must make no file or folder.
    PlayerRecord(store, mod).loadPlayerRecord("1", PlayerRecord::LoadMode::StartUp);
    EXPECT_EQ(mod.bank, 0);
    EXPECT_EQ(mod.machinepay, 0);
    EXPECT_EQ(mod.currentplayer, "");
    EXPECT_TRUE(QDir(config.dir.path()).isEmpty());
}

} // namespace
} // namespace zandor
