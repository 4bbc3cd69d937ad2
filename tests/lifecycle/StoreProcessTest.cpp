// Several programs on one store: a save killed at any moment, and two programs
// writing the shared pools at once.
#include "TempConfig.h"
#include "lifecycle/store/IniDocument.h"
#include "lifecycle/store/IniSettingsStore.h"
#include "lifecycle/store/StoredNumber.h"

#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <random>
#include <string>
#include <thread>

namespace zandor {
namespace {

using test::TempConfig;

constexpr int kStartMs = 10000; // generous limits for a loaded machine; no timing is measured

const char* const kGameKeys[] = {"howmanyspins", "soundonoff", "machinepay", "winroll", "reelspeed",
                                 "amountinvested", "wager", "total", "bank", "games",
                                 "grandwon", "majorwon", "minorwon"};
const char* const kPoolKeys[] = {"grand", "major", "minor"};

// Every line of a file the store wrote is a section header or a key of the
// record (nothing half-written).
bool wellFormed(const QByteArray& file)
{
    if (file.isEmpty() || !file.endsWith('\n'))
        return false;
    for (const QByteArray& line : file.chopped(1).split('\n'))
        if (!line.isEmpty() && !(line.startsWith('[') && line.endsWith(']')) && !line.contains('='))
            return false;
    return true;
}

TEST(StoreProcessTest, AProgramKilledWhileSavingLeavesACompleteRecordBehind)
{
    TempConfig config;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));

    for (int kill = 0; kill < 5; ++kill) {
        QProcess saver;
        saver.start(LIFECYCLE_DRIVER, {"save-loop"});
        ASSERT_TRUE(saver.waitForStarted(kStartMs));
        // Once a first round is complete, kill it at a random moment of the next ones.
        while (!saver.canReadLine())
            ASSERT_TRUE(saver.waitForReadyRead(kStartMs)) << "no round saved";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
        ASSERT_TRUE(saver.waitForFinished(kStartMs));

        const QByteArray game = config.contents("zandorslot");
        const QByteArray pools = config.contents("zidazud");
        ASSERT_TRUE(wellFormed(game)) << game.constData();
        ASSERT_TRUE(wellFormed(pools)) << pools.constData();
        // Each key holds the value of the round that was being saved or of the one before.
        const IniDocument g(game), p(pools);
        std::int64_t low = INT64_MAX, high = INT64_MIN;
        auto check = [&](const IniDocument& doc, const char* key) {
            const auto v = StoredNumber::parse(doc.text("player1", key).toStdString(), 1, 30000);
            ASSERT_TRUE(v.has_value()) << key;
            low = std::min(low, *v);
            high = std::max(high, *v);
        };
        for (const char* key : kGameKeys)
            check(g, key);
        for (const char* key : kPoolKeys)
            check(p, key);
        EXPECT_LE(high - low, 1) << game.constData();
        const QString name = g.text("player1", "currentplayer");
        EXPECT_TRUE(name == "P" + QString::number(low) || name == "P" + QString::number(high)) << name.toStdString();
    }

    // The killed programs' locks do not stand in the way.
    IniSettingsStore store;
    EXPECT_TRUE(store.writeSetting("zandorslot", "notice", "autoplay", "-1"));
    EXPECT_TRUE(store.writeSetting("zidazud", "player1", "grand", "1"));
    QSettings check(config.file("zandorslot"), QSettings::IniFormat);
    EXPECT_EQ(check.status(), QSettings::NoError);
    EXPECT_EQ(check.value("notice/autoplay").toString(), "-1");
}

std::map<std::string, long> lastValues(QProcess& writer)
{
    std::map<std::string, long> last;
    for (const QByteArray& line : writer.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            last[parts[0].toStdString()] = parts[1].toLong();
    }
    return last;
}

TEST(StoreProcessTest, TwoProgramsWritingThePoolsAtOnceLeaveAWellFormedFileWhereTheLastWriterWins)
{
    TempConfig config;
    constexpr int kRounds = 40;
    QProcess one, two;
    one.start(LIFECYCLE_DRIVER, {"hammer", "1", QString::number(kRounds)});
    two.start(LIFECYCLE_DRIVER, {"hammer", "2", QString::number(kRounds)});
    ASSERT_TRUE(one.waitForFinished(60000));
    ASSERT_TRUE(two.waitForFinished(60000));
    ASSERT_EQ(one.exitCode(), 0);
    ASSERT_EQ(two.exitCode(), 0);
    const auto lastOne = lastValues(one);
    const auto lastTwo = lastValues(two);
    // Every write got its turn at the lock.
    EXPECT_EQ(lastOne.at("writer1"), 1000000 + kRounds);
    EXPECT_EQ(lastTwo.at("writer2"), 2000000 + kRounds);

    const QByteArray file = config.contents("zidazud");
    ASSERT_TRUE(wellFormed(file)) << file.constData();
    const IniDocument doc(file);
    for (const char* key : kPoolKeys) {
        const long v = doc.text("player1", key).toLong();
        EXPECT_TRUE(v == lastOne.at(key) || v == lastTwo.at(key)) << key << " = " << v;
    }
    // Neither program lost the other's keys.
    EXPECT_EQ(doc.text("player1", "writer1").toLong(), lastOne.at("writer1"));
    EXPECT_EQ(doc.text("player1", "writer2").toLong(), lastTwo.at("writer2"));
    QSettings family(config.file("zidazud"), QSettings::IniFormat);
    EXPECT_EQ(family.status(), QSettings::NoError);
    EXPECT_EQ(family.childKeys().size(), 0);
    family.beginGroup("player1");
    EXPECT_EQ(family.childKeys().size(), 5);
}

} // namespace
} // namespace zandor
