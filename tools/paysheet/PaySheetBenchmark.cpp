// Benchmarks of the pay sheet: the exact sheet of every setting, the engine's
// evaluation of outcomes, and paid spins through the whole game model.
#include "FeatureSimulation.h"
#include "GameSimulation.h"
#include "OutcomeFigures.h"
#include "PaySheet.h"
#include "core/SeededRandom.h"
#include "FastEvaluation.h"
#include "engine/rules/LineEvaluation.h"
#include "engine/rules/OutcomeRecorder.h"
#include "engine/rules/ReelStrips.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using namespace zandor;
using namespace zandor::paysheet;

// The exact pay sheet of all 5 line settings and 3 payout settings.
void BM_ExactPaySheet(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const PaySheet sheet = PaySheet::exact(threads);
        benchmark::DoNotOptimize(sheet.settings.data());
    }
    state.counters["outcomes"] = benchmark::Counter(2.0 * SheetSettings::kStopCombinations,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ExactPaySheet)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Random outcomes of the normal strips, as stop numbers.
std::vector<std::array<std::uint8_t, 6>> randomStops(std::size_t n)
{
    SeededRandom random(5);
    std::vector<std::array<std::uint8_t, 6>> stops(n);
    for (auto& s : stops)
        for (int r = 1; r <= 5; ++r)
            s[r] = static_cast<std::uint8_t>(random.draw(ReelStrips::kStops));
    return stops;
}

// The engine's evaluation of one outcome from its reel records: all 25 lines and
// the scatters.
void BM_EngineEvaluation(benchmark::State& state)
{
    const auto stops = randomStops(1 << 16);
    std::array<std::array<const OutcomeRecorder::ReelRecord*, ReelStrips::kStops + 1>, 6> records{};
    for (int r = 1; r <= 5; ++r)
        for (int s = 1; s <= ReelStrips::kStops; ++s)
            records[r][s] = &OutcomeRecorder::reelRecord(r, s, false);
    std::size_t i = 0;
    FastEvaluation::OutcomeWins wins;
    std::array<const OutcomeRecorder::ReelRecord*, 6> reels{};
    for (auto _ : state) {
        const auto& s = stops[i++ & (stops.size() - 1)];
        for (int r = 1; r <= 5; ++r)
            reels[r] = records[r][s[r]];
        FastEvaluation::evaluate(reels, wins);
        benchmark::DoNotOptimize(wins.payingLines);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineEvaluation);

// The pay sheet's reading of one outcome for all five line settings.
void BM_OutcomeFigures(benchmark::State& state)
{
    const auto stops = randomStops(1 << 16);
    std::size_t i = 0;
    OutcomeFigures::Reels reels{};
    for (auto _ : state) {
        const auto& s = stops[i++ & (stops.size() - 1)];
        for (int r = 1; r <= 5; ++r)
            reels[r] = &OutcomeRecorder::reelRecord(r, s[r], false);
        const OutcomeFigures f = OutcomeFigures::of(reels, false);
        benchmark::DoNotOptimize(f.setting[4].win);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OutcomeFigures);

// The game's own path for one outcome: record five reels into the window state and
// settle 25 lines and the scatters.
void BM_GamePathEvaluation(benchmark::State& state)
{
    const auto stops = randomStops(1 << 16);
    std::size_t i = 0;
    WindowState st;
    st.CoinsPerLine = 1;
    st.LinesPlayed = 25;
    for (auto _ : state) {
        const auto& s = stops[i++ & (stops.size() - 1)];
        OutcomeRecorder::reset(st);
        for (int r = 1; r <= 5; ++r)
            OutcomeRecorder::recordReel(st, r, s[r], false, false);
        benchmark::DoNotOptimize(LineEvaluation::scatterPay(st) + LineEvaluation::linePays(st));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GamePathEvaluation);

// Paid spins through the whole game model: bet picture pressed, draw, settlement,
// reel animation, the free-spin features and jackpots they win played out and
// collected, and 100 ms of game time between spins.
void BM_GameModelSpins(benchmark::State& state)
{
    GameSimulation::Options o;
    o.spins = state.range(0);
    for (auto _ : state) {
        const GameSimulation::Result r = GameSimulation::run(o);
        benchmark::DoNotOptimize(r.hit.mean());
    }
    state.SetItemsProcessed(state.iterations() * o.spins);
}
BENCHMARK(BM_GameModelSpins)->Arg(20000)->Unit(benchmark::kMillisecond);

// Whole free-spin features through the game model after a paid spin made to
// show three scatters: about 11 free spins each, 2.5 s of game time apart.
void BM_GameModelFeature(benchmark::State& state)
{
    SeededRandom random(3);
    FeatureSimulation feature(random, 25, 5);
    const auto spinsBefore = feature.spinsPlayed();
    for (auto _ : state)
        benchmark::DoNotOptimize(feature.play(3));
    state.SetItemsProcessed(state.iterations());
    state.counters["free spins/s"] = benchmark::Counter(static_cast<double>(feature.spinsPlayed() - spinsBefore),
                                                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameModelFeature)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
