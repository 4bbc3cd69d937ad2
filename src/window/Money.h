#pragma once
// How money is shown: coins as a plain integer, dollars as "$ " and the coin count
// divided by 100 in its shortest decimal form (1250 -> "$ 12.5", 100 -> "$ 1").
#include <cstdint>
#include <string>

namespace zandor {

struct Money {
    static std::string coins(std::int64_t coins) { return std::to_string(coins); }
    static std::string dollars(std::int64_t coins);
    // The decimal separator of the player's locale (the app sets it at start).
    static void setDecimalSeparator(std::string separator);
};

} // namespace zandor
