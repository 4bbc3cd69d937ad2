/*
 * Plays paid spins through a headless game and gathers an estimate per figure from each spin. The
 * random source wraps a seeded one and counts reel-stop draws made while the window state is out
 * of free-spin mode, so the outcomes drawn for paid spins, rejected ones included, can be
 * recovered after the run. Each spin resets the bank and statistics, presses the bet picture,
 * reads SpinWin and ScatterCount, plays any jackpot or feature out, then lets game time pass. The
 * state pointer must be set before the first spin or nothing is counted.
 */
#include "GameSimulation.h"

#include "HeadlessGame.h"
#include "WinBands.h"
#include "core/SeededRandom.h"
#include "engine/rules/BetButtons.h"
#include "engine/rules/ReelStrips.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace zandor::paysheet {

namespace {
// The game's random source, counting the stops drawn for paid spins.
class CountingRandom : public RandomSource {
public:
    explicit CountingRandom(std::uint64_t seed) : inner_(seed) {}
    int draw(int n) override
    {
        // Only draws over the full stop range count, and only while FreeSpinMode is 0; with no
        // state linked nothing is counted.
        if (n == ReelStrips::kStops && state && state->FreeSpinMode == 0)
            ++paidStops;
        return inner_.draw(n);
    }
    const WindowState* state = nullptr;
    std::int64_t paidStops = 0;

private:
    SeededRandom inner_;
};

// The bank is put back to this value whenever it falls below half of it or rises above twice it
// less 10000000.
constexpr std::int32_t kCredit = 1000000000;
} // namespace

GameSimulation::Result GameSimulation::run(const Options& o)
{
    Result res;
    res.options = o;
    res.bands.resize(WinBands::bands().size());

    CountingRandom random(o.seed);
    HeadlessGame h(random, o.machinepay);
    MainWindow& z = h.game->window;
    Modzandor& mod = z.mod;
    // Linked before any bet so that the first paid spin's draws are counted.
    random.state = &z.st;
    z.st.LinesPlayed = static_cast<std::int16_t>(o.lines);
    // A result of 0 means no bet picture pays this many coins per line, so the run stops at once.
    const int button = BetButtons::buttonForCoins(o.bet);
    if (button == 0)
        throw std::invalid_argument("no bet picture for " + std::to_string(o.bet) + " coins per line");
    // With 1 coin on 25 lines the stake is 25, and a win of 50 adds 2.0 to the base return.
    const double totalBet = static_cast<double>(o.bet) * o.lines;

    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < o.spins; ++i) {
        // Keep the credit and the player's statistics far from their limits, however
        // long the run.
        if (mod.bank < kCredit / 2 || mod.bank > kCredit * 2LL - 10000000)
            mod.bank = kCredit;
        // Zeroing the game count lets the check after the bet confirm that exactly one paid spin
        // was played.
        mod.games = mod.wager = mod.total = 0;
        mod.grand = mod.major = mod.minor = 0;
        // Snapshot of the win counters, compared after a jackpot to tell which tier paid.
        const std::int16_t won[3] = {mod.minorwon, mod.majorwon, mod.grandwon};
        const std::int32_t bankBefore = mod.bank;

        h.bet(button);
        if (mod.games != 1)
            throw std::runtime_error("the game did not play paid spin " + std::to_string(i + 1) +
                                     " (is its bet picture out of reach?)");

        const WindowState& st = z.st;
        const std::int32_t win = st.SpinWin;
        const int scatters = st.ScatterCount;
        res.hit.add(win > 0 ? 1 : 0);
        res.baseReturn.add(win / totalBet);
        const int band = WinBands::bandOf(win);
        for (int b = 0; b < static_cast<int>(res.bands.size()); ++b)
            res.bands[b].add(b == band ? 1 : 0);
        for (int k = 0; k < 6; ++k)
            res.scatters[k].add(scatters == k ? 1 : 0);

        // Both are read before playing out, since playFeaturesOut only returns once no jackpot
        // runs and FreeSpinsAwarded is 0.
        const bool jackpot = h.game->jackpots.running();
        const bool feature = st.FreeSpinsAwarded > 0;
        const HeadlessGame::Collected collected = h.playFeaturesOut();
        if (feature) {
            // The triggering spin's own win counts in the base game.
            const std::int32_t freeSpinWin = collected.win - win;
            res.featureReturn.add(freeSpinWin / totalBet);
            // Indexed by the triggering spin's scatter count; the win is divided by the bet per
            // line, not the total bet.
            res.featureWin[scatters].add(static_cast<double>(freeSpinWin) / o.bet);
            ++res.features;
            res.freeSpins += collected.freeSpins;
        } else {
            res.featureReturn.add(0);
        }
        res.jackpot.add(jackpot ? 1 : 0);
        if (jackpot) {
            const std::int16_t after[3] = {mod.minorwon, mod.majorwon, mod.grandwon};
            for (int t = 0; t < 3; ++t)
                res.jackpotTier[t].add(after[t] != won[t] ? 1 : 0);
        }
        // Adds the stake back to the bank's change: a spin on a 25-coin stake that leaves the bank
        // 15 higher scores (15 + 25) / 25 = 1.6.
        res.totalReturn.add((static_cast<double>(mod.bank) - bankBefore + totalBet) / totalBet);

        h.run(o.gapMs);
    }
    res.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Each outcome draws one stop per reel, so five counted draws make one outcome.
    res.draws = random.paidStops / 5;
    // Draws beyond one per paid spin are outcomes the payout control threw away.
    res.rejected = Estimate::proportion(res.draws - o.spins, res.draws);
    return res;
}

} // namespace zandor::paysheet
