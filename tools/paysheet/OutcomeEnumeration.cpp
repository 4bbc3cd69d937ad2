/*
 * Enumerates every stop combination of both strip sets and counts them per line setting by win,
 * scatters, multiplier draw and jackpot coins. The work is split into one job per strip set and
 * reel-1 stop, handed out over threads through an atomic counter; each thread fills its own Counts
 * per strip set, so no counting is shared. After the join the per-thread counts are merged, and
 * classify turns the dense table and the sorted list of rare keys into WinClass lists, marking
 * each class big or not and summing the outcomes.
 */
#include "OutcomeEnumeration.h"

#include "OutcomeFigures.h"
#include "engine/rules/PayoutRule.h"
#include "engine/rules/ReelStrips.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace zandor::paysheet {

namespace {
constexpr int kSettings = static_cast<int>(SheetSettings::kLines.size());
constexpr int kStops = ReelStrips::kStops;
constexpr int kScatterValues = 6; // ScatterCount 0..5

// Counts per win class of one strip set: a dense table for the wins that are
// common, indexed by win, scatters, multiplier draw and jackpot coins, and a list
// of the rare large wins, one key per stop combination.
struct Counts {
    // Wins below this go in the dense table; larger ones are kept as one key per combination.
    static constexpr std::int32_t kDenseWins = 1024;
    // 6 scatter values times 2 draw values times 3 jackpot-coin values gives 36 slots per win.
    static constexpr std::size_t kPerWin = kScatterValues * 2 * 3;
    std::array<std::vector<std::uint32_t>, kSettings> dense;
    // The setting sits above bit 48 and the dense-style index below it, so equal keys mean the
    // same setting and class.
    std::vector<std::uint64_t> rare; // setting << 48 | index

    Counts()
    {
        for (auto& d : dense)
            d.assign(static_cast<std::size_t>(kDenseWins) * kPerWin, 0);
    }
    static std::size_t index(std::int32_t win, int scatters, bool draw, int jackpotCoins)
    {
        // Win 10, 3 scatters, a draw and 2 jackpot coins give 10 * 36 + (3 * 2 + 1) * 3 + 2 = 383.
        return static_cast<std::size_t>(win) * kPerWin + static_cast<std::size_t>((scatters * 2 + (draw ? 1 : 0)) * 3 + jackpotCoins);
    }
    void count(int setting, std::int32_t win, int scatters, bool draw, int jackpotCoins)
    {
        const std::size_t i = index(win, scatters, draw, jackpotCoins);
        // For a rare win the index exceeds the dense table and serves only as a key.
        if (win < kDenseWins)
            ++dense[setting][i];
        else
            rare.push_back(static_cast<std::uint64_t>(setting) << 48 | i);
    }
    // Sums table entries slot by slot, so both sides must come from the same settings; rare keys
    // are appended and counted later.
    void add(const Counts& other)
    {
        for (int k = 0; k < kSettings; ++k)
            std::transform(dense[k].begin(), dense[k].end(), other.dense[k].begin(), dense[k].begin(), std::plus<>());
        rare.insert(rare.end(), other.rare.begin(), other.rare.end());
    }
};

// All combinations of reels 2..5 behind reel 1 at stop s1.
void countReelOne(bool free, int s1, Counts& counts)
{
    // Built once per job so the innermost loop only copies pointers; entry 0 of each row stays
    // null because reels and stops start at 1.
    std::array<std::array<const OutcomeRecorder::ReelRecord*, kStops + 1>, 6> records{};
    for (int r = 1; r <= 5; ++r)
        for (int s = 1; s <= kStops; ++s)
            records[r][s] = &OutcomeRecorder::reelRecord(r, s, free);
    OutcomeFigures::Reels reels{};
    reels[1] = records[1][s1];
    for (int s2 = 1; s2 <= kStops; ++s2) {
        reels[2] = records[2][s2];
        for (int s3 = 1; s3 <= kStops; ++s3) {
            reels[3] = records[3][s3];
            for (int s4 = 1; s4 <= kStops; ++s4) {
                reels[4] = records[4][s4];
                for (int s5 = 1; s5 <= kStops; ++s5) {
                    reels[5] = records[5][s5];
                    const OutcomeFigures f = OutcomeFigures::of(reels, free);
                    // One evaluation of the combination serves every line setting.
                    for (int k = 0; k < kSettings; ++k)
                        counts.count(k, f.setting[k].win, f.scatters, f.setting[k].multiplierDraw, f.jackpotCoins);
                }
            }
        }
    }
}

// Undoes index: 383 gives jackpot coins 383 % 3 = 2, a draw from 127 % 2 = 1, scatters 63 % 6 = 3
// and win 383 / 36 = 10.
WinClass classOf(std::size_t i, std::uint64_t count)
{
    WinClass c;
    c.jackpotCoins = static_cast<std::int16_t>(i % 3);
    c.multiplierDraw = (i / 3) % 2 == 1;
    c.scatters = static_cast<std::int16_t>((i / 6) % kScatterValues);
    c.win = static_cast<std::int32_t>(i / Counts::kPerWin);
    c.count = count;
    return c;
}

OutcomeEnumeration::PerSetting classify(Counts& counts, bool free)
{
    OutcomeEnumeration::PerSetting out;
    for (int k = 0; k < kSettings; ++k) {
        out[k].lines = SheetSettings::kLines[k];
        out[k].freeStrips = free;
        const auto& t = counts.dense[k];
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i] != 0)
                out[k].classes.push_back(classOf(i, t[i]));
    }
    // Sorting puts equal keys side by side, so each run length below is that class's count.
    std::sort(counts.rare.begin(), counts.rare.end());
    constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << 48) - 1;
    for (std::size_t i = 0; i < counts.rare.size();) {
        std::size_t j = i;
        while (j < counts.rare.size() && counts.rare[j] == counts.rare[i])
            ++j;
        // The high bits pick the setting the rare class belongs to.
        out[counts.rare[i] >> 48].classes.push_back(classOf(counts.rare[i] & kIndexMask, j - i));
        i = j;
    }
    for (OutcomeDistribution& d : out)
        for (WinClass& c : d.classes) {
            // Judged at one coin per line on that setting's lines.
            c.big = PayoutRule::isBig(c.win, d.lines, c.scatters);
            d.outcomes += c.count;
        }
    return out;
}
} // namespace

OutcomeEnumeration::Result OutcomeEnumeration::run(int threads)
{
    // With zero or negative threads the calling thread still does all the work.
    threads = std::max(1, threads);
    // Jobs: one per strip set and stop of reel 1; each thread keeps counts of its own.
    constexpr int kJobs = 2 * kStops;
    std::atomic<int> next{0};
    // Each thread has one Counts per strip set, allocated only when it first takes a job on that
    // set.
    std::vector<std::array<std::unique_ptr<Counts>, 2>> perThread(static_cast<std::size_t>(threads));
    auto work = [&](int t) {
        // fetch_add hands each job number to exactly one thread until all are taken.
        for (int job; (job = next.fetch_add(1)) < kJobs;) {
            // Even jobs use the normal strips and odd ones the free strips; job / 2 + 1 is the
            // reel-1 stop.
            const int strips = job % 2;
            auto& counts = perThread[static_cast<std::size_t>(t)][strips];
            if (!counts)
                counts = std::make_unique<Counts>();
            countReelOne(strips == 1, job / 2 + 1, *counts);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work, t);
    // The calling thread works as thread 0 alongside the pool.
    work(0);
    for (auto& th : pool)
        th.join();

    std::array<std::unique_ptr<Counts>, 2> total;
    for (auto& mine : perThread)
        for (int s = 0; s < 2; ++s) {
            if (!mine[s])
                continue;
            // The first counts found for a strip set are taken over whole, and later ones are
            // added into them.
            if (!total[s])
                total[s] = std::move(mine[s]);
            else
                total[s]->add(*mine[s]);
        }
    Result r;
    // classify sorts the merged rare list in place.
    r.paid = classify(*total[0], false);
    r.free = classify(*total[1], true);
    return r;
}

} // namespace zandor::paysheet
