// Delay from a play request to the sound reaching the sound server: the
// game's sound channel (its thread, the audio module, Qt Multimedia) plays a
// sound while the server's own event stream (pactl subscribe) is read; the
// delay runs from the request to the server announcing the sound's new
// playback stream (the samples follow in the same breath, right after the
// stream is ready). Each request opens a stream of its own, as in the game,
// where every request also cuts the sound before it.
//   bench-app-soundlatency MODULE [RUNS] [SOUND]   (PULSE_SERVER set by
//   sound-latency.sh)
#include "AudioModule.h"
#include "QtResourceReader.h"
#include "SoundChannel.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Reads the server's events and remembers when the latest playback stream
// was announced.
class ServerEvents {
public:
    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            // line by line, as each event comes
            execlp("stdbuf", "stdbuf", "-oL", "pactl", "subscribe", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        pipe_ = fdopen(fds[0], "r");
        if (pid_ < 0 || !pipe_)
            return false;
        reader_ = std::thread([this] { read(); });
        return true;
    }
    // Waits for a new playback stream announced after t; gives the time it came.
    bool waitNewStreamAfter(Clock::time_point t, Clock::time_point& at, std::chrono::milliseconds limit)
    {
        std::unique_lock g(m_);
        const bool ok = changed_.wait_for(g, limit, [&] { return newAt_ > t; });
        at = newAt_;
        return ok;
    }
    ~ServerEvents()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable())
            reader_.join();
        if (pipe_)
            std::fclose(pipe_);
    }

private:
    void read()
    {
        char line[256];
        while (std::fgets(line, sizeof line, pipe_)) {
            if (!std::strstr(line, "'new' on sink-input"))
                continue;
            std::lock_guard g(m_);
            newAt_ = Clock::now();
            changed_.notify_all();
        }
    }

    pid_t pid_ = -1;
    FILE* pipe_ = nullptr;
    std::thread reader_;
    std::mutex m_;
    std::condition_variable changed_;
    Clock::time_point newAt_{};
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

} // namespace

int main(int argc, char** argv)
{
    using namespace zandor;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s MODULE [RUNS] [SOUND]\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString module = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
    const int sound = argc > 3 ? std::atoi(argv[3]) : 130;

    ServerEvents server;
    if (!server.start())
        return 1;
    SoundBank bank;
    SoundChannel channel(bank, [module] { return AudioModule::makePlayer(module); });
    channel.loadBank(std::make_unique<QtResourceReader>());
    channel.start();
    // The module loads; the first request of the run also connects to the
    // server, so it is given on its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));

    std::vector<double> delays;
    double first = -1;
    for (int i = 0; i <= runs; ++i) {
        const auto asked = Clock::now();
        channel.play(sound);
        Clock::time_point arrived;
        if (!server.waitNewStreamAfter(asked, arrived, std::chrono::seconds(3))) {
            std::fprintf(stderr, "run %d: nothing arrived\n", i);
            continue;
        }
        if (i == 0)
            first = ms(arrived - asked);
        else
            delays.push_back(ms(arrived - asked));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    channel.shutdown();
    if (delays.empty())
        return 1;
    std::sort(delays.begin(), delays.end());
    std::printf("sound %d, %zu runs: request to arrival at the server  median %.1f ms  best %.1f ms  worst %.1f ms"
                "  (first request of the run %.1f ms)\n",
                sound, delays.size(), delays[delays.size() / 2], delays.front(), delays.back(), first);
    return 0;
}
