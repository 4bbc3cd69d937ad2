// Painting the game window in software, offscreen: one frame in the middle of a
// spin at 1x and 2x (every reel strip between cells, as during the animation),
// the idle window, the frames of the features (a free spin with its banner, the
// jackpot ball running, the won tier sparkling, the awarded banner sliding in),
// one tick of the winning-line flash after a win (only what changed is painted),
// and the very first paint with no artwork rendered yet.
#include "ScriptedDraws.h"
#include "app/GameWindow.h"
#include "features/rules/JackpotRules.h"
#include "game/Zandor.h"
#include "core/MemorySettingsStore.h"
#include "core/SeededRandom.h"
#include "core/VirtualClock.h"
#include "window/PlayDefaults.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {
using namespace zandor;

struct Game {
    Game()
    {
        PlayDefaults::start(mod);
        mod.bank = 5000;
        game = std::make_unique<Zandor>(Services{scheduler, random, sound, dialogs, store, host}, mod);
        game->credits.refreshCredit();
        window = std::make_unique<GameWindow>(game->window);
    }
    MainControls& c() { return game->window.c; }
    // Puts every strip part-way between cells, as a frame of the spin shows them.
    void midSpin(int frame, bool free = false)
    {
        for (int r = 1; r <= 5; ++r)
            c().strip(r, free).move(0, -4000 - 1875 * ((r * 5 + frame) % 18) - 333 * r - 20 * (frame % 30));
    }
    // The window as the free-spin feature shows it: free strips on reels 1-3, the
    // lower panel gone, the spins-left banner and the feature's win read-outs.
    void freeSpinLook()
    {
        for (int r = 1; r <= 3; ++r) {
            c().strip(r, true).show();
            c().strip(r, false).hide();
        }
        c().panfreespin.hide();
        c().ctrlfreesleft1.show();
        c().spinsleft.setText("7");
        c().spinsleft.show();
        c().LABLASTBET.hide();
        c().lbllast.hide();
        c().LABTHISWIN.show();
        c().Lblcurrentwin.setText("45");
        c().Lblcurrentwin.show();
        c().LABWIN.setText("320");
    }
    // The jackpot frame over the reels, the bells of reels 1-3 swinging under it.
    void jackpotLook()
    {
        c().panfreespin.hide();
        for (int cell : {3, 4, 9}) {
            c().flasher(cell).setPicture("morphing", 4);
            c().flasher(cell).show();
        }
        c().jackpotframe.show();
        c().lblgrand.setText("$ 20000.5");
        c().lblmajor.setText("$ 2000.3");
        c().lblminor.setText("$ 21.2");
    }
    // The ball on the next station of its run.
    void ballAt(int frame)
    {
        const auto& s = JackpotRules::kStationTable[1 + frame % JackpotRules::kStations];
        c().jackpotball11.show();
        c().jackpotball11.move(s.left, s.top);
    }
    // The won tier's sparkle and the ball blinking its three colours.
    void wonTier(int frame)
    {
        c().jackpotpicture.show();
        c().jackpotpicture.setPicture("jackpotwin", 9 + frame % 4);
        Control* balls[] = {&c().jackpotball11, &c().jackpotball21, &c().jackpotball31};
        for (int b = 0; b < 3; ++b) {
            balls[b]->move(5050, -120);
            balls[b]->setVisible(b == frame % 3);
        }
    }
    // The awarded banner part of the way in.
    void bannerAt(int frame)
    {
        c().panfreespin.hide();
        c().ctlfrees1.show();
        c().ctlfrees1.move(-7000 + 239 * (frame % 36), 7400);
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

// What changes from one frame to the next.
enum class Scene { Idle, MidSpin, FreeSpin, BallRun, WonTier, BannerSlide };

void paintFrames(benchmark::State& state, Scene scene)
{
    const double ratio = state.range(0) / 100.0;
    Game g;
    if (scene == Scene::FreeSpin)
        g.freeSpinLook();
    if (scene == Scene::BallRun || scene == Scene::WonTier)
        g.jackpotLook();
    QImage surface(QSize(800, 600) * ratio, QImage::Format_RGB32);
    {
        QPainter warm(&surface); // artwork rendered once, as the first paint of the window does
        g.window->paintSurface(warm, surface.size());
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        switch (scene) {
        case Scene::Idle:
            break;
        case Scene::MidSpin:
            g.midSpin(frame);
            break;
        case Scene::FreeSpin:
            g.midSpin(frame, true);
            break;
        case Scene::BallRun:
            g.ballAt(frame);
            break;
        case Scene::WonTier:
            g.wonTier(frame);
            break;
        case Scene::BannerSlide:
            g.bannerAt(frame);
            break;
        }
        QPainter p(&surface);
        g.window->paintSurface(p, surface.size());
        p.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PaintMidSpin(benchmark::State& state) { paintFrames(state, Scene::MidSpin); }
void BM_PaintIdle(benchmark::State& state) { paintFrames(state, Scene::Idle); }
void BM_PaintFreeSpin(benchmark::State& state) { paintFrames(state, Scene::FreeSpin); }
void BM_PaintBallRun(benchmark::State& state) { paintFrames(state, Scene::BallRun); }
void BM_PaintWonTier(benchmark::State& state) { paintFrames(state, Scene::WonTier); }
void BM_PaintBannerSlide(benchmark::State& state) { paintFrames(state, Scene::BannerSlide); }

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
        g.window->paintSurface(p, size, {}, changes);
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
BENCHMARK(BM_PaintFreeSpin)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintBallRun)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintWonTier)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintBannerSlide)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstPaint)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PaintFlashTick)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlashTickGame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen on a screen that holds the window at 2x (it is never made larger
    // than the screens).
    QTemporaryDir config;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QFile json(config.filePath("screen.json"));
        json.open(QIODevice::WriteOnly);
        json.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 2048, "height": 1536,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        json.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + json.fileName()).toUtf8());
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
