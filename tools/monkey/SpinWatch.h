#pragma once
// Whether a player who may spin can. With the credit for a bet and nothing in
// the way (no other window, feature, gamble, jackpot, win waiting to be taken,
// payline viewer or autoplay), a bet picture must be in reach again within a
// few seconds of game time: a game that stays out of reach longer is stuck.
#include "game/Zandor.h"

#include <cstdint>
#include <string>

namespace zandor::monkey {

class SpinWatch {
public:
    static constexpr std::int64_t kLimitMs = 5000;

    // Looks at the game at the top level at game time `now`; empty while the
    // player can spin or need not be able to.
    std::string check(Zandor& game, std::int64_t now);

private:
    std::int64_t unableSince_ = -1;
};

} // namespace zandor::monkey
