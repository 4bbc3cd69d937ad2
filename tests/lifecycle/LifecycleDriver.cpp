// A second process for the tests of the settings store and of the game's end,
// working on the store of $XDG_CONFIG_HOME:
//   lifecycle_driver game
//       starts a game (start-up as the window does it), puts 25 coins more on
//       the credit every few milliseconds (a timer of the game window) and
//       prints "bank N" after each; on SIGTERM, SIGHUP or SIGINT it ends through
//       EndGame and exits with 0.
//   lifecycle_driver save-loop
//       saves player slot 1 over and over, every number of the record one
//       higher each round (the name "P" and the number), printing "round N".
//   lifecycle_driver hammer TAG COUNT
//       writes the three pools and its own key "writerTAG" COUNT times, round i
//       writing TAG * 1000000 + i, then prints "KEY VALUE" for the last value of
//       each key that was written successfully.
#include "app/ShutdownSignals.h"
#include "core/Dialogs.h"
#include "core/SeededRandom.h"
#include "core/SoundOutput.h"
#include "core/VirtualClock.h"
#include "game/Zandor.h"
#include "lifecycle/GameLifecycle.h"
#include "lifecycle/store/IniSettingsStore.h"
#include "lifecycle/store/PlayerRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {
using namespace zandor;

// The window system of a program without a window.
class ConsoleHost : public NoWindowHost {
public:
    void closeAndQuit() override { QCoreApplication::quit(); }
};

// The game is built here as the program builds it, over the settings store on
// disk and the signals that end a program, not over the tests' fixture: this is
// a program of its own (without the test framework), and the store and the end
// it reaches from another process are what the tests beside it look at.
int runGame(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    VirtualClock clock;
    Scheduler scheduler(clock);
    SeededRandom random;
    SilentOutput sound;
    SilentDialogs dialogs;
    IniSettingsStore store;
    Modzandor mod;
    ConsoleHost host;
    Zandor game({scheduler, random, sound, dialogs, store, host}, mod);
    GameLifecycle& lifecycle = game.lifecycle;
    ShutdownSignals termination([&](int) {
        if (!lifecycle.ending())
            lifecycle.endGame();
    });
    if (!termination.active())
        return 3;
    lifecycle.load();

    // Coins keep coming, on a timer of the game window, and the window's timers
    // run in real time.
    Timer& coins = scheduler.addTimer("coins", 3);
    coins.onTick = [&] {
        mod.bank += 25;
        game.credits.refreshCredit();
        std::printf("bank %d\n", static_cast<int>(mod.bank));
        std::fflush(stdout);
    };
    coins.start();
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer pump;
    QObject::connect(&pump, &QTimer::timeout, [&] {
        clock.set(elapsed.elapsed());
        scheduler.runDue();
    });
    pump.start(1);
    return app.exec();
}

int saveLoop()
{
    IniSettingsStore store;
    Modzandor mod;
    PlayerRecord record(store, mod);
    record.loadPlayerRecord("1", PlayerRecord::LoadMode::StartUp);
    for (int n = mod.games + 1; n < 30000; ++n) {
        const auto v16 = static_cast<std::int16_t>(n);
        mod.howmanyspins = mod.soundonoff = mod.machinepay = mod.winroll = mod.reelspeed = v16;
        mod.grandwon = mod.majorwon = mod.minorwon = v16;
        mod.amountinvested = mod.wager = mod.total = mod.bank = mod.games = n;
        mod.grand = mod.major = mod.minor = n;
        mod.currentplayer = "P" + std::to_string(n);
        record.savePlayerRecord("1");
        std::printf("round %d\n", n);
        std::fflush(stdout);
    }
    return 0;
}

int hammer(int tag, int count)
{
    IniSettingsStore store;
    const std::string keys[] = {"grand", "major", "minor", "writer" + std::to_string(tag)};
    std::map<std::string, long> last;
    for (int i = 1; i <= count; ++i) {
        const long value = tag * 1000000L + i;
        for (const std::string& key : keys)
            if (store.writeSetting(PlayerRecord::kPools, "player1", key, std::to_string(value)))
                last[key] = value;
    }
    for (const auto& [key, value] : last)
        std::printf("%s %ld\n", key.c_str(), value);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "game") == 0)
        return runGame(argc, argv);
    if (std::strcmp(mode, "save-loop") == 0)
        return saveLoop();
    if (std::strcmp(mode, "hammer") == 0 && argc > 3)
        return hammer(std::atoi(argv[2]), std::atoi(argv[3]));
    std::fprintf(stderr, "usage: %s game | save-loop | hammer TAG COUNT\n", argv[0]);
    return 2;
}
