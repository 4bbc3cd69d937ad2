#pragma once
// The settings a pay sheet covers: the line settings, the payout settings with
// their names in the options dialog, and the bets per line.
#include <array>
#include <string_view>

namespace zandor::paysheet {

struct SheetSettings {
    static constexpr std::array<int, 5> kLines{1, 5, 10, 15, 25};
    static constexpr std::array<int, 3> kMachinePays{5, 3, 2};
    static constexpr std::array<int, 6> kBets{1, 2, 3, 5, 10, 20};
    // Stop combinations of the five reels.
    static constexpr long long kStopCombinations = 22LL * 22 * 22 * 22 * 22;

    static constexpr int lineIndex(int lines)
    {
        for (int i = 0; i < static_cast<int>(kLines.size()); ++i)
            if (kLines[i] == lines)
                return i;
        return -1;
    }
    static constexpr std::string_view payoutName(int machinepay)
    {
        switch (machinepay) {
        case 5: return "Realistic";
        case 3: return "Loose";
        case 2: return "Dream Machine !!";
        default: return "";
        }
    }
};

} // namespace zandor::paysheet
