// The game history's costs, with a slot that holds the full 1,000 games (played
// through the headless game by the history player, with its features):
//  - BM_RecordGame: what a settlement pays to keep its game: the record is
//    brought up to date and the slot's whole history handed to the writer's
//    thread (the game's path; the disk is written meanwhile on that thread);
//  - BM_RecordGameOnDisk: the same written at once, flushed to disk and renamed
//    into place (what the writer's thread does for each game);
//  - BM_OpenHistoryWindow: from the choice of "Game history..." to the end of the
//    first paint of the window with its 1,000-game chart (module loaded, the
//    symbols' pictures already made, as on every opening after the first);
//  - BM_OpenHistoryWindowFirst: the same with the artwork's sheets parsed and
//    every picture made afresh (the first opening; the module's loading is
//    printed apart, once).
// Run offscreen: QT_QPA_PLATFORM=offscreen build/tools/bench-history/bench-history
#include "HistoryPlayer.h"
#include "app/ArtLibrary.h"
#include "app/HistoryModule.h"
#include "lifecycle/history/HistoryFiles.h"
#include "core/MemorySettingsStore.h"
#include "lifecycle/store/SaveWriter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {
using namespace zandor;

// A slot with 1,000 games, its history kept in a folder of its own.
struct PlayedSlot {
    QTemporaryDir dir;
    HistoryFiles files{dir.path()};
    MemorySettingsStore settings; // only the history is kept
    SaveWriter writer{files, settings};
    tools::HistoryPlayer player{writer, 7};
    PlayedSlot()
    {
        player.playWithFeatures(994, 6);
        writer.wait();
    }
};

PlayedSlot& slot()
{
    static PlayedSlot played;
    return played;
}

void BM_RecordGame(benchmark::State& state)
{
    GameHistory& history = slot().player.game->history;
    for (auto _ : state)
        history.spinPaid(); // the newest game settled: brought up to date and kept again
    slot().writer.wait();
    state.counters["games"] = static_cast<double>(history.games().size());
}
BENCHMARK(BM_RecordGame)->Unit(benchmark::kMicrosecond);

void BM_RecordGameOnDisk(benchmark::State& state)
{
    QTemporaryDir dir;
    HistoryFiles files(dir.path());
    const std::string text = GameHistory::toText(slot().player.game->history.games());
    for (auto _ : state)
        benchmark::DoNotOptimize(files.write(1, text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_RecordGameOnDisk)->Unit(benchmark::kMicrosecond);

MakeHistoryWindow module()
{
    static MakeHistoryWindow make = [] {
        QElapsedTimer t;
        t.start();
        MakeHistoryWindow m = HistoryModule::load(QStringLiteral(ZANDOR_HISTORY_MODULE));
        std::fprintf(stderr, "history module loaded in %.1f ms%s\n", t.nsecsElapsed() / 1e6, m ? "" : " (FAILED)");
        return m;
    }();
    return make;
}

// Opens the window and lets events run until its chart has been painted.
void openAndPaint(ArtLibrary& art)
{
    HistoryWindowInput input;
    input.games = &slot().player.game->history.games();
    input.player = "Zandor";
    input.picture = [&art](const std::string& id, QSize size) { return art.pixmap(id, size); };
    std::unique_ptr<QDialog> window(module()(input));
    struct Painted : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            seen = seen || e->type() == QEvent::Paint;
            return false;
        }
    } painted;
    window->findChild<QGraphicsView*>()->viewport()->installEventFilter(&painted);
    window->show();
    while (!painted.seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(); // the rest of the same paint
}

void BM_OpenHistoryWindow(benchmark::State& state)
{
    if (!module()) {
        state.SkipWithError("no history module");
        return;
    }
    ArtLibrary art;
    openAndPaint(art); // the pictures made once
    for (auto _ : state)
        openAndPaint(art);
}
BENCHMARK(BM_OpenHistoryWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenHistoryWindowFirst(benchmark::State& state)
{
    if (!module()) {
        state.SkipWithError("no history module");
        return;
    }
    for (auto _ : state) {
        ArtLibrary art;
        openAndPaint(art);
    }
}
BENCHMARK(BM_OpenHistoryWindowFirst)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
