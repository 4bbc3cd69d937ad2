#pragma once
// Evaluates every stop combination of the five reels through the engine's own
// outcome records and line evaluation, on the normal strips (paid spins) and on
// the free strips (free spins), and sorts them into win classes per line setting.
#include "OutcomeDistribution.h"
#include "SheetSettings.h"

#include <array>

namespace zandor::paysheet {

class OutcomeEnumeration {
public:
    using PerSetting = std::array<OutcomeDistribution, SheetSettings::kLines.size()>;
    struct Result {
        PerSetting paid; // normal strips, bells counting
        PerSetting free; // free strips, during free spins
    };
    // Both strip sets, shared out over `threads` threads.
    static Result run(int threads = 2);
};

} // namespace zandor::paysheet
