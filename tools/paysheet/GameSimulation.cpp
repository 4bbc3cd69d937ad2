#include "GameSimulation.h"

#include "FeatureSimulation.h"
#include "HeadlessGame.h"
#include "features/rules/JackpotRules.h"
#include "WinBands.h"
#include "core/SeededRandom.h"
#include "engine/rules/BetButtons.h"
#include "engine/rules/OutcomeRecorder.h"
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
        if (n == ReelStrips::kStops && state && state->FreeSpinMode == 0)
            ++paidStops;
        return inner_.draw(n);
    }
    const WindowState* state = nullptr;
    std::int64_t paidStops = 0;

private:
    SeededRandom inner_;
};

constexpr std::int32_t kCredit = 1000000000;

bool startsJackpot(const WindowState& st)
{
    int bells = 0;
    for (int r = 1; r <= 5; ++r)
        if (st.BellCell[r] != 0 && OutcomeRecorder::bellCounts(r, st.BellCoin, false))
            ++bells;
    return bells >= JackpotRules::kBellsNeeded;
}
} // namespace

GameSimulation::Result GameSimulation::run(const Options& o)
{
    Result res;
    res.options = o;
    res.bands.resize(WinBands::bands().size());

    CountingRandom random(o.seed);
    HeadlessGame h(random, o.machinepay);
    MainWindow& z = h.game->window;
    random.state = &z.st;
    z.st.LinesPlayed = static_cast<std::int16_t>(o.lines);
    const int button = BetButtons::buttonForCoins(o.bet);
    if (button == 0)
        throw std::invalid_argument("no bet picture for " + std::to_string(o.bet) + " coins per line");

    // Features and jackpot balls have draws of their own, apart from the game's.
    SeededRandom rulesRandom(o.seed ^ 0x9E3779B97F4A7C15ULL);
    FeatureSimulation feature(rulesRandom, o.lines, o.machinepay);
    const double totalBet = static_cast<double>(o.bet) * o.lines;

    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < o.spins; ++i) {
        // Keep the credit and the player's statistics far from their limits, however
        // long the run.
        if (z.mod.bank < kCredit / 2 || z.mod.bank > kCredit * 2LL - 10000000)
            z.mod.bank = kCredit;
        z.mod.games = z.mod.wager = z.mod.total = 0;
        Control& picture = z.c.pplay(button);
        picture.mouseDown();
        picture.mouseUp();
        if (z.mod.games != 1)
            throw std::runtime_error("the game did not play paid spin " + std::to_string(i + 1) +
                                     " (is its bet picture out of reach?)");

        const WindowState& st = z.st;
        const double win = st.SpinWin;
        res.hit.add(win > 0 ? 1 : 0);
        res.baseReturn.add(win / totalBet);
        const int band = WinBands::bandOf(st.SpinWin);
        for (int b = 0; b < static_cast<int>(res.bands.size()); ++b)
            res.bands[b].add(b == band ? 1 : 0);
        for (int k = 0; k < 6; ++k)
            res.scatters[k].add(st.ScatterCount == k ? 1 : 0);

        double extra = 0;
        if (st.ScatterCount >= 3) {
            extra += static_cast<double>(feature.play(st.ScatterCount)) * o.bet;
            ++res.features;
        }
        const bool jackpot = startsJackpot(st);
        res.jackpot.add(jackpot ? 1 : 0);
        if (jackpot) {
            const auto tier = JackpotRules::tierOfStation(rulesRandom.draw(JackpotRules::kStations));
            extra += static_cast<double>(JackpotRules::kSeed[tier]);
        }
        res.totalReturn.add((win + extra) / totalBet);

        h.run(o.gapMs);
    }
    res.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    res.draws = random.paidStops / 5;
    res.rejected = Estimate::proportion(res.draws - o.spins, res.draws);
    return res;
}

} // namespace zandor::paysheet
