// The sounds through a real sound server: a PulseAudio daemon of the test's own
// with a null sink, whose monitor is recorded. Proves that sound arrives from
// the game and from the audio module, that a second request cuts the first,
// and that the server going away leaves the game silent and running.
// Skipped only when the daemon cannot be started here.
#include "AudioModule.h"
#include "QtResourceReader.h"
#include "SoundChannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace zandor {
namespace {

constexpr int kRate = 44100;
constexpr int kFrameMs = 10;
constexpr double kQuietDb = -50.0; // the null sink's silence is exact zeros

void ensureCoreApp()
{
    static int argc = 1;
    static char name[] = "sound_server_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// A PulseAudio daemon with one null sink, in a folder of its own.
class PulseServer {
public:
    bool start()
    {
        const QString exe = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (exe.isEmpty() || !dir_.isValid())
            return false;
        socket_ = dir_.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* var : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH"})
            env.insert(QString::fromLatin1(var), dir_.path());
        env.remove(QStringLiteral("PULSE_SERVER"));
        daemon_.setProcessEnvironment(env);
        daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        daemon_.start(exe, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                            QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                            QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=zandor_test rate=44100 channels=1"),
                            QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket_});
        if (!daemon_.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100; ++i) { // until it answers
            if (daemon_.state() != QProcess::Running)
                return false;
            if (QFile::exists(socket_) && answers())
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    QString server() const { return QStringLiteral("unix:") + socket_; }
    bool answers() const
    {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("--server=") + server(), QStringLiteral("info")});
        return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
    }
    void kill()
    {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    // Back on the same socket after a kill, as a restarted desktop server is.
    bool restart()
    {
        kill();
        QFile::remove(socket_);
        return start();
    }
    ~PulseServer() { kill(); }

private:
    QTemporaryDir dir_;
    QString socket_;
    QProcess daemon_;
};

// Records the null sink's monitor (mono, 16 bits, 44.1 kHz) until finished.
class Recorder {
public:
    bool start(const QString& server)
    {
        if (!dir_.isValid())
            return false;
        process_.setStandardOutputFile(dir_.filePath(QStringLiteral("monitor.raw")));
        process_.start(QStringLiteral("parec"), {QStringLiteral("--server=") + server, QStringLiteral("--device=zandor_test.monitor"),
                                                 QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                                 QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10"), QStringLiteral("--raw")});
        if (!process_.waitForStarted(5000))
            return false;
        // Until the server lists the recording among its streams.
        for (int waited = 0; waited < 5000; waited += 50) {
            QProcess pactl;
            pactl.start(QStringLiteral("pactl"), {QStringLiteral("--server=") + server, QStringLiteral("list"),
                                                  QStringLiteral("short"), QStringLiteral("source-outputs")});
            if (pactl.waitForFinished(5000) && !pactl.readAllStandardOutput().trimmed().isEmpty())
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    // Level of each 10 ms recorded so far, in dBFS.
    std::vector<double> levels() const
    {
        QFile file(dir_.filePath(QStringLiteral("monitor.raw")));
        const QByteArray raw = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        std::vector<double> out;
        const int frame = kRate * kFrameMs / 1000;
        const auto* s = reinterpret_cast<const std::int16_t*>(raw.constData());
        const qsizetype n = raw.size() / 2;
        for (qsizetype i = 0; i + frame <= n; i += frame) {
            double sum = 0;
            for (int k = 0; k < frame; ++k)
                sum += double(s[i + k]) * s[i + k];
            const double ms = sum / frame / (32768.0 * 32768.0);
            out.push_back(ms > 0 ? 10 * std::log10(ms) : -200.0);
        }
        return out;
    }
    // Waits until no more sound has arrived for `ms`; false if it keeps coming.
    bool waitForQuiet(int ms, int limitMs = 10000) const
    {
        int heard = soundingMs(levels()), still = 0;
        for (int waited = 0; waited < limitMs; waited += 50) {
            QThread::msleep(50);
            const int now = soundingMs(levels());
            still = now == heard ? still + 50 : 0;
            heard = now;
            if (still >= ms)
                return true;
        }
        return false;
    }
    // Waits until sound has been arriving for that long; false if it never does.
    bool waitForSound(int ms, int limitMs = 10000) const
    {
        for (int waited = 0; waited < limitMs; waited += 50) {
            if (soundingMs(levels()) >= ms)
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    std::vector<double> finish()
    {
        process_.terminate();
        process_.waitForFinished(5000);
        return levels();
    }

    // How much of a recording is sound. The null sink leaves out stretches
    // of time in which nothing plays, so only the sound itself is measured.
    static int soundingMs(const std::vector<double>& levels)
    {
        int n = 0;
        for (double l : levels)
            n += l >= kQuietDb;
        return n * kFrameMs;
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
};

// Stretches of sound in a recording: [first frame, last frame] of 10 ms.
std::vector<std::pair<int, int>> soundingStretches(const std::vector<double>& levels, int gapFrames = 3)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < int(levels.size()); ++i) {
        if (levels[i] < kQuietDb)
            continue;
        if (!runs.empty() && i - runs.back().second <= gapFrames)
            runs.back().second = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

class SoundServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ensureCoreApp();
        server_ = new PulseServer;
        if (!server_->start()) {
            delete server_;
            server_ = nullptr;
            return;
        }
        // The sound libraries talk to this server only.
        qputenv("PULSE_SERVER", server_->server().toLocal8Bit());
    }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        if (!server_)
            GTEST_SKIP() << "no PulseAudio daemon could be started here";
        ASSERT_TRUE(recorder.start(server_->server()));
    }
    std::unique_ptr<SoundChannel> channel()
    {
        auto c = std::make_unique<SoundChannel>(bank, [] { return AudioModule::makePlayer(QStringLiteral(ZANDOR_AUDIO_MODULE)); });
        c->loadBank(std::make_unique<QtResourceReader>());
        c->start();
        return c;
    }

    static PulseServer* server_;
    Recorder recorder;
    SoundBank bank;
};

PulseServer* SoundServerTest::server_ = nullptr;

TEST_F(SoundServerTest, TheGamePlaysItsStartUpSoundAndTheExitClickThroughTheServer)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("zandorslot")));
    QFile record(home.filePath(QStringLiteral("zandorslot/zandorslot.ini")));
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write("[player1]\nsoundonoff=-1\n");
    record.close();

    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("XDG_STATE_HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(ZANDOR_APP), {});
    ASSERT_TRUE(game.waitForStarted(5000));
    // The start-up jingle, to its end (its ring fades out, then a second of quiet).
    ASSERT_TRUE(recorder.waitForSound(1100, 15000)) << "no start-up sound";
    ASSERT_TRUE(recorder.waitForQuiet(1000));
    const int jingleMs = Recorder::soundingMs(recorder.levels());
    game.terminate(); // ends the game the way the session's end does: the exit click plays
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_TRUE(recorder.waitForSound(jingleMs + 50, 5000)) << "no exit click";
    recorder.waitForQuiet(300);

    const auto runs = soundingStretches(recorder.finish());
    ASSERT_GE(runs.size(), 2u) << "no start-up sound and exit click";
    // The start-up jingle (1.49 s, its ring fading at the end) ...
    const auto& jingle = runs.front();
    EXPECT_GE((jingle.second - jingle.first + 1) * kFrameMs, 1100);
    EXPECT_LE((jingle.second - jingle.first + 1) * kFrameMs, 1600);
    // ... and after it the exit click (0.1 s; the end may play it twice).
    const auto& click = runs.back();
    EXPECT_LE((click.second - click.first + 1) * kFrameMs, 150);
}

TEST_F(SoundServerTest, ASecondRequestCutsALongSound)
{
    auto sound = channel();
    sound->play(121); // the 7 s fanfare
    ASSERT_TRUE(recorder.waitForSound(300)) << "no sound arrived";
    sound->play(130); // a click cuts it
    QThread::msleep(1500);
    EXPECT_TRUE(sound->shutdown());
    // The fanfare's 300 ms and the click: nothing of the fanfare's other 6.7 s.
    const int heard = Recorder::soundingMs(recorder.finish());
    EXPECT_GE(heard, 350);
    EXPECT_LE(heard, 900);
}

TEST_F(SoundServerTest, ALoopPlaysOnUntilTheNextRequestCutsIt)
{
    auto sound = channel();
    sound->playLooped(104); // the 0.16 s reel stop, over and over
    ASSERT_TRUE(recorder.waitForSound(50)) << "no sound arrived";
    QThread::msleep(1000);
    sound->play(130);
    QThread::msleep(1500);
    EXPECT_TRUE(sound->shutdown());
    // Well over one turn of the loop, then the click, then nothing more: not
    // the 1.5 s the loop would have gone on for.
    const int heard = Recorder::soundingMs(recorder.finish());
    EXPECT_GE(heard, 500);
    EXPECT_LE(heard, 1500);
}

TEST_F(SoundServerTest, TheSoundComesBackWhenTheServerDoes)
{
    auto sound = channel();
    sound->play(121);
    ASSERT_TRUE(recorder.waitForSound(200)) << "no sound arrived";
    recorder.finish();
    server_->kill();
    // Silent for longer than anything in the sound libraries waits to try again.
    for (int i = 0; i < 25; ++i) {
        sound->play(130);
        QThread::msleep(200);
    }
    ASSERT_TRUE(server_->restart());
    Recorder again;
    ASSERT_TRUE(again.start(server_->server()));
    // The next sounds reach the server that came back, and asking never waits for it.
    bool heard = false;
    for (int i = 0; i < 40 && !heard; ++i) {
        QElapsedTimer asking;
        asking.start();
        sound->play(121);
        EXPECT_LT(asking.elapsed(), 50);
        heard = again.waitForSound(200, 250);
    }
    EXPECT_TRUE(heard) << "the sound did not come back";
    EXPECT_TRUE(sound->shutdown(3000));
}

TEST_F(SoundServerTest, TheServerGoingAwayLeavesTheGameSilentAndRunning)
{
    auto sound = channel();
    sound->playLooped(127);
    ASSERT_TRUE(recorder.waitForSound(300)) << "the loop did not arrive";
    server_->kill();
    // The game goes on asking for sounds; every request returns and none
    // reaches anything.
    for (int i = 0; i < 40; ++i) {
        sound->play(102 + i % 30);
        sound->playLooped(127);
        sound->stop();
        QThread::msleep(25);
    }
    EXPECT_TRUE(sound->shutdown(3000));
    delete server_; // the suite's server is gone for good
    server_ = nullptr;
}

} // namespace
} // namespace zandor
