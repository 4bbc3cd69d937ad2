// The settings store with large files: loading and saving a player record
// (what start-up and the end of the game do) when the game's file also holds
// many thousand keys of other sections, and reading and writing such a file
// whole. Google Benchmark; the files live in a temporary folder (RAM-backed on
// most systems, so the figures leave out the disk's flush).
#include "core/MemoryHistoryStore.h"
#include "core/SeededRandom.h"
#include "core/VirtualClock.h"
#include "game/Zandor.h"
#include "lifecycle/store/IniDocument.h"
#include "lifecycle/store/IniSettingsStore.h"
#include "lifecycle/store/PlayerRecord.h"
#include "lifecycle/store/SaveWriter.h"
#include "lifecycle/store/WriterSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace zandor;

namespace {

// A game file with player 1's record and `keys` further keys in one section of
// another program, lines like "k12345=1".
QByteArray gameFile(int keys)
{
    QByteArray out = "[player1]\nhowmanyspins=4\nsoundonoff=-1\nmachinepay=3\nwinroll=1\nreelspeed=8\n"
                     "amountinvested=20000\nwager=12000\ntotal=9000\nbank=5000\ngames=600\ncurrentplayer=Ann\n"
                     "grandwon=1\nmajorwon=2\nminorwon=3\n\n[bulk]\n";
    for (int k = 0; k < keys; ++k)
        out += "k" + QByteArray::number(k) + "=1\n";
    return out;
}

class Store {
public:
    explicit Store(int keys) : store(dir.path().toStdString())
    {
        write("zandorslot", gameFile(keys));
        write("zidazud", "[player1]\ngrand=150000\nmajor=25000\nminor=2500\n");
    }
    void write(const char* app, const QByteArray& bytes)
    {
        QDir().mkpath(dir.path() + "/" + app);
        QFile f(QString::fromStdString(store.filePath(app)));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    long long fileSize() const { return QFile(QString::fromStdString(store.filePath("zandorslot"))).size(); }

    QTemporaryDir dir;
    IniSettingsStore store;
    Modzandor mod;
};

void BM_LoadRecord(benchmark::State& state)
{
    Store s(int(state.range(0)));
    PlayerRecord record(s.store, s.mod);
    for (auto _ : state)
        record.loadPlayerRecord("1", PlayerRecord::LoadMode::StartUp);
    state.counters["file_kB"] = double(s.fileSize()) / 1024;
}

void BM_SaveRecord(benchmark::State& state)
{
    Store s(int(state.range(0)));
    PlayerRecord record(s.store, s.mod);
    record.loadPlayerRecord("1", PlayerRecord::LoadMode::StartUp);
    for (auto _ : state) {
        ++s.mod.games;
        record.savePlayerRecord("1");
    }
    state.counters["file_kB"] = double(s.fileSize()) / 1024;
}

void BM_ParseFile(benchmark::State& state)
{
    const QByteArray file = gameFile(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(IniDocument(file));
    state.SetBytesProcessed(state.iterations() * file.size());
}

void BM_WriteFile(benchmark::State& state)
{
    const IniDocument doc(gameFile(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.toBytes());
}

// What a settled game costs the window's thread: the settled record taken,
// compared with the one handed over before and handed to the writer (whose
// thread writes meanwhile, here to the temporary folder's files).
void BM_SettleOnWindowThread(benchmark::State& state)
{
    Store s(int(state.range(0)));
    MemoryHistoryStore histories;
    SaveWriter writer(histories, s.store);
    WriterSettingsStore written(writer, s.store, {PlayerRecord::kPools});
    VirtualClock clock;
    Scheduler scheduler(clock);
    SeededRandom random;
    SilentOutput sound;
    SilentDialogs dialogs;
    NoWindowHost host;
    Modzandor mod;
    Zandor game(Services{scheduler, random, sound, dialogs, written, host, noLinks(), histories}, mod);
    game.lifecycle.load();
    game.saver.noteSaved();
    for (auto _ : state) {
        ++mod.games; // a game settled
        mod.bank -= 25;
        game.saver.settle();
    }
    writer.wait();
    state.counters["writer_turns"] = double(writer.turns());
    state.counters["file_kB"] = double(s.fileSize()) / 1024;
}

// What a save costs the writer's thread: the record of a settled game handed
// over and written (each file read afresh under its lock, the pools merged,
// written whole and flushed to disk).
void BM_WriterTurn(benchmark::State& state)
{
    Store s(int(state.range(0)));
    MemoryHistoryStore histories;
    SaveWriter writer(histories, s.store);
    WriterSettingsStore written(writer, s.store, {PlayerRecord::kPools});
    PlayerRecord record(written, s.mod);
    record.loadPlayerRecord("1", PlayerRecord::LoadMode::StartUp);
    for (auto _ : state) {
        ++s.mod.games;
        ++s.mod.grand;
        record.savePlayerRecord("1");
        writer.wait();
    }
    state.counters["file_kB"] = double(s.fileSize()) / 1024;
}

} // namespace

BENCHMARK(BM_SettleOnWindowThread)->Arg(0)->Arg(116000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriterTurn)->Arg(0)->Arg(116000)->Unit(benchmark::kMillisecond);
// 116,000 extra keys make a file of about 1 MB.
BENCHMARK(BM_LoadRecord)->Arg(0)->Arg(30000)->Arg(116000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRecord)->Arg(0)->Arg(30000)->Arg(116000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFile)->Arg(116000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFile)->Arg(116000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
