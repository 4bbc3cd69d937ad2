#pragma once
// The gamble screen: the dark-blue picture box pandouble laid over the reels,
// hidden until a win is gambled, and what lies on it. Places inside pandouble
// are in twips.
#include "core/ControlArray.h"
#include "core/ControlTree.h"

#include <array>

namespace zandor {

class GambleControls {
public:
    explicit GambleControls(ControlTree& tree);
    GambleControls(const GambleControls&) = delete;

    // Left of the history pictures, oldest first.
    static constexpr std::array<int, 5> kHistoryLeft{360, 960, 1560, 2160, 2760};
    static constexpr int kHistoryTop = 3960;

    Control& pandouble;
    Control& risklab;     // "At Risk  " and the stake
    Control& lblsuit;     // "Suit Win = " and four times the stake
    Control& lblblackred; // "Black/Red Win = " and twice the stake
    Control& piccardholder;
    ControlArray suitbet; // 1 Hearts, 2 Clubs, 3 Diamonds, 4 Spades
    Control& betred;
    Control& cancelbet;   // TAKE WIN
    Control& betblack;
    ControlArray historypic;
    Control& Lblpasthistory;
    Control& gamblewin;
    Control& gamblelose;
};

} // namespace zandor
