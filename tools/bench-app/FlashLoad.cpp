// The load of the game window while a win is presented, in real time: a spin on
// chosen stops wins on four lines with two scatters, and the program then runs
// its own event loop while the winning-line flash and the scatter animation go
// on, painting what changes. Prints the share of one core the whole process used
// (all threads), the paints, and the area each paint covered.
//
// Usage: bench-app-flashload [SECONDS [SCALE]]   NOWIN=1: the spin wins nothing
// Run it on an X display (Xvfb) to count the window system's side of painting.
#include "ScriptedDraws.h"
#include "app/AppClock.h"
#include "app/GameWindow.h"
#include "core/MemorySettingsStore.h"
#include "game/Zandor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Runs the program's event loop for ms, as the game's own main loop does.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

int main(int argc, char** argv)
{
    using namespace zandor;
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    const double scale = argc > 2 ? std::atof(argv[2]) : 1.0;
    const bool win = qEnvironmentVariableIsEmpty("NOWIN");

    AppClock clock;
    Scheduler scheduler(clock);
    bench::ScriptedDraws random;
    SilentOutput sound;
    SilentDialogs dialogs;
    MemorySettingsStore store;
    NoWindowHost host;
    Modzandor mod;
    Zandor game({scheduler, random, sound, dialogs, store, host}, mod);
    GameWindow window(game.window);
    clock.paintNow = [&window] { window.repaintChanges(); };
    std::vector<long> areas;
    window.onPainted = [&](long) { areas.push_back(window.lastPaintArea()); };
    window.resize(int(800 * scale), int(600 * scale));
    window.show();
    game.lifecycle.load();
    mod.bank = 10000;
    runFor(1500);

    // One spin at 25 lines, started with the space bar as a player would.
    random.outcome(win ? bench::kPresentedWin : bench::kNoWin);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(&window, &space);
    runFor(3000); // the win meter and the first flashes settle in
    std::printf("spin: win %d, lines won:", game.window.st.SpinWin);
    for (int l = 1; l <= 25; ++l)
        if (game.window.st.LineWin[l])
            std::printf(" %d", l);
    std::printf("; flash %s, scatters %s\n", game.window.t.tmrlineflash.enabled() ? "on" : "off",
                game.window.t.Timerscatters.enabled() ? "on" : "off");

    areas.clear();
    const double cpu0 = cpuMs();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double cpu = cpuMs() - cpu0;
    const double ms = double(wall.elapsed());

    long total = 0, most = 0;
    for (long a : areas) {
        total += a;
        most = std::max(most, a);
    }
    const double surface = double(window.width()) * window.height() * window.devicePixelRatioF() *
                           window.devicePixelRatioF();
    std::printf("%.0f s at %gx (%dx%d): %.3f %% of a core (%.1f ms of CPU), %zu paints (%.1f a second)\n", ms / 1000,
                scale, window.width(), window.height(), 100 * cpu / ms, cpu, areas.size(), areas.size() * 1000 / ms);
    if (!areas.empty())
        std::printf("area painted: mean %.0f px (%.1f %% of the window), largest %ld px (%.1f %%)\n",
                    double(total) / areas.size(), 100 * total / areas.size() / surface, most, 100 * most / surface);
    return 0;
}
