#pragma once
// One spin whose outcome stands, as the game tells it and the game history keeps
// it: the symbols it stopped on, its win, the multiplier in force, the scatters,
// the free spins it won, and each line it paid.
#include <array>
#include <cstdint>
#include <vector>

namespace zandor {

struct SpinRecord {
    // Symbols (1..13) by reel then row: index (reel - 1) * 3 + (row - 1).
    std::array<std::uint8_t, 15> symbols{};
    std::int32_t win = 0;        // the spin's whole win (scatters and lines, multiplied)
    std::int16_t multiplier = 1; // the free-spin multiplier in force (1 on a paid spin)
    std::int16_t scatters = 0;
    std::int16_t awarded = 0;    // free spins this spin won to come (a trigger or a retrigger)
    struct Line {
        std::int16_t line = 0, symbol = 0, count = 0;
        std::int32_t pay = 0; // before any multiplier
        bool operator==(const Line&) const = default;
    };
    std::vector<Line> lines;
    bool operator==(const SpinRecord&) const = default;
};

} // namespace zandor
