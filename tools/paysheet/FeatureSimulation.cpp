#include "FeatureSimulation.h"

#include "engine/rules/OutcomeRecorder.h"
#include "engine/rules/ReelStrips.h"

#include <stdexcept>
#include <string>

namespace zandor::paysheet {

int FeatureSimulation::Forcing::draw(int n)
{
    int v = 0;
    if (!forced.empty()) {
        v = forced.front();
        forced.pop_front();
    } else {
        v = inner_.draw(n);
    }
    if (n == ReelStrips::kStops && ++stops % 5 == 0)
        ++outcomes;
    return v;
}

FeatureSimulation::FeatureSimulation(RandomSource& random, int lines, int machinepay)
    : random_(random), game_(random_, machinepay)
{
    game_.game->window.st.LinesPlayed = static_cast<std::int16_t>(lines);
    // k scatters and wilds: one on each of reels 1..k, none on the others. The
    // reel-3 coin is drawn as 2, so no jackpot comes with them.
    for (int k = 3; k <= 5; ++k)
        for (int r = 1; r <= 5; ++r)
            for (int s = 1; s <= ReelStrips::kStops; ++s)
                if (OutcomeRecorder::reelRecord(r, s, false).scatters == (r <= k ? 1 : 0)) {
                    trigger_[k][r] = s;
                    break;
                }
}

std::int64_t FeatureSimulation::play(int scatters)
{
    if (scatters < 3 || scatters > 5)
        throw std::invalid_argument("a feature needs 3 to 5 scatters and wilds, not " + std::to_string(scatters));
    MainWindow& w = game_.game->window;
    w.mod.bank = 1000000000;
    const auto& s = trigger_[scatters];
    // Reels 1 and 2, the reel-3 coin, reels 3 to 5, and the payout control's draw
    // that keeps the big outcome.
    random_.forced = {s[1], s[2], 2, s[3], s[4], s[5], 1};
    game_.bet(1);
    if (w.st.FreeSpinsAwarded == 0 || w.st.ScatterCount != scatters)
        throw std::runtime_error("the forced outcome did not start a feature");
    const std::int32_t triggerWin = w.st.SpinWin;
    const HeadlessGame::Collected got = game_.playFeaturesOut();
    spins_ += got.freeSpins;
    ++features_;
    game_.run(100);
    return got.win - triggerWin;
}

} // namespace zandor::paysheet
