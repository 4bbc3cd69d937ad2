#pragma once
// What holds of the main window's state between spins, whatever the player did,
// and what keeps a player from being stuck: an empty text when all holds, else
// what does not.
#include "game/Zandor.h"

#include <string>

namespace zandor::monkey {

struct StateInvariants {
    static std::string check(Zandor& game);
};

} // namespace zandor::monkey
