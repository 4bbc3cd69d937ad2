// Painting the game window in software, offscreen: one frame in the middle of a
// spin at 1x and 2x (every reel strip between cells, as during the animation),
// the idle window, the very first paint with no artwork rendered yet, and one
// tick of the winning-line flash after a win (only what changed is painted).
#include "ScriptedDraws.h"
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
    bench::ScriptedDraws random;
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

// One tick of the winning-line flash after a win on four lines with two scatters:
// the game runs on its own clock to the next flash tick (not timed), then what
// changed is painted. The scatter animation and the base-game wild timer tick in
// between, as they do in play.
void BM_PaintFlashTick(benchmark::State& state)
{
    const double ratio = state.range(0) / 100.0;
    Game g;
    const QSize size = QSize(800, 600) * ratio;
    g.window->resize(size); // a device pixel ratio of 1: this many device pixels
    g.game->lifecycle.load();
    g.random.outcome(bench::kPresentedWin);
    g.game->window.c.play(1).press();
    g.scheduler.runFor(5000, [&](std::int64_t t) { g.clock.set(t); }); // the win meter settles
    QImage surface(size, QImage::Format_RGB32);
    {
        QPainter warm(&surface);
        g.window->paintSurface(warm, surface.size());
    }
    g.window->takeChanges();
    Timer& flash = g.game->window.t.tmrlineflash;
    long area = 0, rects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long ticks = flash.ticks();
        while (flash.ticks() == ticks && flash.enabled())
            g.scheduler.runFor(10, [&](std::int64_t t) { g.clock.set(t); });
        const QRegion changes = g.window->takeChanges(size);
        rects += changes.rectCount();
        state.ResumeTiming();
        QPainter p(&surface);
        g.window->paintSurface(p, size, changes);
        p.end();
        benchmark::DoNotOptimize(surface.constBits());
        area += g.window->lastPaintArea();
    }
    state.counters["area_px"] = double(area) / double(state.iterations());
    state.counters["rects"] = double(rects) / double(state.iterations());
    state.counters["area_pct"] = 100.0 * double(area) / double(state.iterations()) / (size.width() * size.height());
}

// The game's own work over one flash tick (the flash, the wild and scatter
// timers, the tick timer), without painting.
void BM_FlashTickGame(benchmark::State& state)
{
    Game g;
    g.game->lifecycle.load();
    g.random.outcome(bench::kPresentedWin);
    g.game->window.c.play(1).press();
    g.scheduler.runFor(5000, [&](std::int64_t t) { g.clock.set(t); });
    Timer& flash = g.game->window.t.tmrlineflash;
    for (auto _ : state) {
        const long ticks = flash.ticks();
        while (flash.ticks() == ticks && flash.enabled())
            g.scheduler.runFor(10, [&](std::int64_t t) { g.clock.set(t); });
        benchmark::DoNotOptimize(g.window->takeChanges());
    }
}

BENCHMARK(BM_PaintMidSpin)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintIdle)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstPaint)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PaintFlashTick)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlashTickGame)->Unit(benchmark::kMicrosecond);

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
