// Painting the game window in software, offscreen: one frame in the middle of a
// spin at 1x and 2x (every reel strip between cells, as during the animation),
// the idle window, and the very first paint with no artwork rendered yet.
#include "app/GameWindow.h"
#include "game/Zandor.h"
#include "core/MemorySettingsStore.h"
#include "core/SeededRandom.h"
#include "core/VirtualClock.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {
using namespace zandor;

struct Game {
    Game()
    {
        mod.machinepay = 5;
        mod.reelspeed = 1;
        mod.bank = 5000;
        game = std::make_unique<Zandor>(Services{scheduler, random, sound, dialogs, store, host}, mod);
        game->credits.refreshCredit();
        window = std::make_unique<GameWindow>(game->window);
    }
    // Puts every strip part-way between cells, as a frame of the spin shows them.
    void midSpin(int frame)
    {
        for (int r = 1; r <= 5; ++r)
            game->window.c.strip(r, false).move(0, -4000 - 1875 * ((r * 5 + frame) % 18) - 333 * r - 20 * (frame % 30));
    }

    VirtualClock clock;
    Scheduler scheduler{clock};
    SeededRandom random{7};
    SilentOutput sound;
    SilentDialogs dialogs;
    MemorySettingsStore store;
    NoWindowHost host;
    Modzandor mod;
    std::unique_ptr<Zandor> game;
    std::unique_ptr<GameWindow> window;
};

void paintFrames(benchmark::State& state, bool spinning)
{
    const double ratio = state.range(0) / 100.0;
    Game g;
    QImage surface(QSize(800, 600) * ratio, QImage::Format_RGB32);
    {
        QPainter warm(&surface); // artwork rendered once, as the first paint of the window does
        g.window->paintSurface(warm, surface.size());
    }
    int frame = 0;
    for (auto _ : state) {
        if (spinning)
            g.midSpin(++frame);
        QPainter p(&surface);
        g.window->paintSurface(p, surface.size());
        p.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PaintMidSpin(benchmark::State& state) { paintFrames(state, true); }
void BM_PaintIdle(benchmark::State& state) { paintFrames(state, false); }

// The first paint of a new window: sheets parsed, every shown picture rendered.
void BM_FirstPaint(benchmark::State& state)
{
    const double ratio = state.range(0) / 100.0;
    QImage surface(QSize(800, 600) * ratio, QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<Game>();
        state.ResumeTiming();
        QPainter p(&surface);
        g->window->paintSurface(p, surface.size());
        p.end();
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_PaintMidSpin)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintIdle)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstPaint)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
