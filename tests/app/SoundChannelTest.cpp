// The desktop's sound channel: requests never wait, the sound thread plays
// the latest one, a stuck device never holds the game up, and the end lets a
// short last sound finish.
#include "SoundChannel.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zandor {
namespace {

using namespace std::chrono_literals;

void ensureCoreApp()
{
    static int argc = 1;
    static char name[] = "sound_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// A WAVE image per sound, told apart by its length: sound n has 10 n frames.
// Sound 130 (the click) is short: 29 ms; the others last about a second.
class FakeResources : public ResourceReader {
public:
    explicit FakeResources(int missing = 0) : missing_(missing) {}
    std::optional<std::vector<std::uint8_t>> read(const std::string&, const std::string& name) override
    {
        const int sound = std::stoi(name.substr(12));
        if (sound == missing_)
            return std::nullopt;
        const std::uint32_t rate = sound == 130 ? 44100 : 1000, frames = std::uint32_t(sound) * 10;
        std::vector<std::uint8_t> b;
        auto text = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(t[i])); };
        auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> 8 * i)); };
        auto u16 = [&](std::uint16_t v) { b.push_back(std::uint8_t(v)); b.push_back(std::uint8_t(v >> 8)); };
        text("RIFF"), u32(36 + frames), text("WAVE"), text("fmt "), u32(16), u16(1), u16(1), u32(rate), u32(rate),
            u16(1), u16(8), text("data"), u32(frames);
        b.resize(b.size() + frames, 128);
        return b;
    }

private:
    int missing_;
};

// What the player on the sound thread was asked to do; a gate can hold it in
// play() as a stuck sound server would.
struct Probe {
    std::mutex m;
    std::condition_variable changed;
    std::vector<std::string> log;
    bool holdPlays = false;
    int remainingMs = 0;

    void add(std::string entry)
    {
        std::lock_guard g(m);
        log.push_back(std::move(entry));
        changed.notify_all();
    }
    // Waits until the log has n entries; gives the log.
    std::vector<std::string> waitFor(std::size_t n, std::chrono::milliseconds limit = 5s)
    {
        std::unique_lock g(m);
        changed.wait_for(g, limit, [&] { return log.size() >= n; });
        return log;
    }
    void release()
    {
        std::lock_guard g(m);
        holdPlays = false;
        changed.notify_all();
    }
};

class FakePlayer : public AudioPlayer {
public:
    explicit FakePlayer(std::shared_ptr<Probe> p) : probe(std::move(p)) {}
    ~FakePlayer() override { probe->add("destroyed"); }
    void play(const WaveImage& sound, bool looped) override
    {
        probe->add((looped ? "loop " : "play ") + std::to_string(sound.frames() / 10));
        std::unique_lock g(probe->m);
        probe->changed.wait(g, [&] { return !probe->holdPlays; });
    }
    void stop() override { probe->add("stop"); }
    int remainingMs() const override { return probe->remainingMs; }
    std::shared_ptr<Probe> probe;
};

class SoundChannelTest : public ::testing::Test {
protected:
    SoundChannelTest()
    {
        ensureCoreApp();
        channel = std::make_unique<SoundChannel>(bank, [p = probe] { return std::make_unique<FakePlayer>(p); });
        channel->loadBank(std::make_unique<FakeResources>(105));
    }
    // Starts the player and waits until it is ready.
    void startAndSettle()
    {
        channel->start();
        channel->stop();
        ASSERT_EQ(probe->waitFor(1), std::vector<std::string>{"stop"});
        std::lock_guard g(probe->m);
        probe->log.clear();
    }

    std::shared_ptr<Probe> probe = std::make_shared<Probe>();
    SoundBank bank;
    std::unique_ptr<SoundChannel> channel;
};

TEST_F(SoundChannelTest, RequestsMadeBeforeThePlayerIsReadyLeaveOnlyTheLatest)
{
    channel->play(104);
    channel->playLooped(127);
    channel->play(108);
    EXPECT_TRUE(probe->waitFor(1, 0ms).empty()); // nothing plays before the player is made
    channel->start();
    EXPECT_EQ(probe->waitFor(1), std::vector<std::string>{"play 108"});
    // The thread takes requests in order: anything more it played of the
    // earlier ones would stand before this stop.
    channel->stop();
    EXPECT_EQ(probe->waitFor(2), (std::vector<std::string>{"play 108", "stop"}));
}

TEST_F(SoundChannelTest, EachRequestReachesThePlayerAndASoundItCannotGiveOnlyCuts)
{
    startAndSettle();
    const std::vector<std::pair<std::function<void()>, std::string>> steps = {
        {[&] { channel->play(104); }, "play 104"},
        {[&] { channel->playLooped(127); }, "loop 127"},
        {[&] { channel->stop(); }, "stop"},
        {[&] { channel->play(105); }, "stop"}, // its resource could not be read
        {[&] { channel->play(116); }, "stop"}, // no such sound
        {[&] { channel->playLooped(123); }, "loop 123"},
    };
    std::vector<std::string> expected;
    for (const auto& [request, result] : steps) {
        request();
        expected.push_back(result);
        EXPECT_EQ(probe->waitFor(expected.size()), expected);
    }
}

TEST_F(SoundChannelTest, AQuickSeriesWhileTheDeviceIsBusyLeavesOnlyTheLastSound)
{
    startAndSettle();
    probe->holdPlays = true; // the device takes its time over the first sound
    channel->play(104);
    ASSERT_EQ(probe->waitFor(1), std::vector<std::string>{"play 104"});
    channel->play(108);
    channel->stop();
    channel->play(109);
    channel->playLooped(127);
    channel->play(110);
    probe->release();
    EXPECT_EQ(probe->waitFor(2), (std::vector<std::string>{"play 104", "play 110"}));
    channel->stop(); // taken in order: anything more played would stand before it
    EXPECT_EQ(probe->waitFor(3), (std::vector<std::string>{"play 104", "play 110", "stop"}));
}

TEST_F(SoundChannelTest, AStuckDeviceNeverHoldsTheGameUp)
{
    startAndSettle();
    probe->holdPlays = true; // and never lets go
    channel->play(121);
    ASSERT_EQ(probe->waitFor(1), std::vector<std::string>{"play 121"});
    for (int i = 0; i < 1000; ++i) { // each returns at once; a wait would hang the test
        channel->play(102);
        channel->stop();
    }
    EXPECT_FALSE(channel->shutdown(100)); // the thread is left behind
    EXPECT_TRUE(channel->shutdown(100));  // and not waited for again
    channel->play(130);                   // requests after the end are ignored
    probe->release();                     // let the left-behind thread end, for the tests that follow
    probe->waitFor(3);
    EXPECT_EQ(probe->waitFor(3), (std::vector<std::string>{"play 121", "stop", "destroyed"}));
}

TEST_F(SoundChannelTest, TheEndPlaysTheLastRequestAndLetsAShortSoundFinish)
{
    startAndSettle();
    probe->remainingMs = 150;
    QElapsedTimer clock;
    clock.start();
    channel->play(121);
    EXPECT_TRUE(channel->shutdown(2000));
    EXPECT_GE(clock.elapsed(), 140);
    EXPECT_EQ(probe->waitFor(2, 0ms), (std::vector<std::string>{"play 121", "destroyed"}));

    // A loop, or a long sound, is not waited for.
    SoundChannel looping(bank, [p = probe] { return std::make_unique<FakePlayer>(p); });
    probe->log.clear();
    probe->remainingMs = -1;
    looping.start();
    looping.playLooped(127);
    EXPECT_TRUE(looping.shutdown(2000));
    EXPECT_EQ(probe->waitFor(2, 0ms), (std::vector<std::string>{"loop 127", "destroyed"}));
}

TEST_F(SoundChannelTest, ASoundThatWouldBeOverIsNotStartedLateButALoopIs)
{
    channel->play(130); // 29 ms long
    std::this_thread::sleep_for(200ms);
    channel->start();
    EXPECT_EQ(probe->waitFor(1), std::vector<std::string>{"stop"});

    probe->log.clear();
    SoundChannel second(bank, [p = probe] { return std::make_unique<FakePlayer>(p); });
    second.playLooped(130);
    std::this_thread::sleep_for(200ms);
    second.start();
    EXPECT_EQ(probe->waitFor(1), std::vector<std::string>{"loop 130"});
}

// A silent game loads neither the bank nor the player: not for a stop (the
// notes button's), only for the first sound asked for; one already waiting
// starts them at once.
TEST(SoundChannelOnFirstSoundTest, TheBankAndThePlayerComeWithTheFirstSound)
{
    ensureCoreApp();
    auto probe = std::make_shared<Probe>();
    std::atomic<int> made = 0;
    SoundBank bank;
    SoundChannel channel(bank, [&made, p = probe] {
        ++made;
        return std::make_unique<FakePlayer>(p);
    });
    channel.bankFrom(std::make_unique<FakeResources>());
    channel.startOnFirstSound();
    channel.stop();
    EXPECT_FALSE(channel.started()); // no thread: nothing can load or play behind the test's back
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(bank.loaded());

    channel.play(104); // the player switched sound on
    EXPECT_TRUE(channel.started());
    EXPECT_EQ(probe->waitFor(1), std::vector<std::string>{"play 104"});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(bank.wave(104).size(), 44u + 1040u);
    EXPECT_TRUE(channel.shutdown(2000));

    // The start-up sound of a game with sound on, asked for before the window
    // painted: the player is made at once.
    auto second = std::make_shared<Probe>();
    SoundBank bank2;
    SoundChannel soundOn(bank2, [p = second] { return std::make_unique<FakePlayer>(p); });
    soundOn.bankFrom(std::make_unique<FakeResources>());
    soundOn.playLooped(117);
    EXPECT_FALSE(soundOn.started());
    soundOn.startOnFirstSound();
    EXPECT_TRUE(soundOn.started());
    EXPECT_EQ(second->waitFor(1), std::vector<std::string>{"loop 117"});
    EXPECT_TRUE(soundOn.shutdown(2000));
}

TEST(SoundChannelWithoutAudioTest, NoPlayerMeansSilenceAndACleanEnd)
{
    ensureCoreApp();
    SoundBank bank;
    SoundChannel channel(bank, [] { return std::unique_ptr<AudioPlayer>(); });
    channel.loadBank(std::make_unique<FakeResources>());
    channel.start();
    channel.play(117);
    channel.playLooped(127);
    channel.stop();
    EXPECT_TRUE(channel.shutdown(2000));
    EXPECT_EQ(bank.wave(117).size(), 44u + 1170u); // the bank was filled on the sound thread
}

} // namespace
} // namespace zandor
