#pragma once
// How money is shown: coins as a plain integer, dollars as "$ " and the coin count
// divided by 100 in its shortest decimal form (1250 -> "$ 12.5", 100 -> "$ 1").
// In a language other than English the app sets that language's decimal sign
// and digit grouping (German: 12345 -> "12.345", "$ 1.234,5"); the store's
// numbers never pass through here.
#include <cstdint>
#include <string>

namespace zandor {

struct Money {
    static std::string coins(std::int64_t coins);
    static std::string dollars(std::int64_t coins);
    // The decimal separator of the player's locale (the app sets it at start).
    static void setDecimalSeparator(std::string separator);
    // The sign between groups of three digits; none by default.
    static void setGroupSeparator(std::string separator);
};

} // namespace zandor
