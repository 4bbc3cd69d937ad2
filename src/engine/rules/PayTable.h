#pragma once
// What wins pay: line pays by symbol and count, scatter pays by count, and the
// sound that greets a paid spin's win.
#include "core/SoundId.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zandor {

struct PayTable {
    // Coins per coin bet on the line for count (2..5) of line symbol (1..10); 0 when
    // that count does not pay.
    static constexpr int linePay(int symbol, int count)
    {
        if (symbol < 1 || symbol > 10 || count < 2 || count > 5)
            return 0;
        return kPays[symbol - 1][count - 2];
    }
    // The number of matching symbols that a line code stands for (2..5), or 0 when
    // the code pays nothing for that symbol: 51 five, 31 four, 21 and 41 three;
    // 15, 25, 35 and 45 two, for Symbol3 only.
    static constexpr int countForCode(int symbol, int code)
    {
        switch (code) {
        case 51: return 5;
        case 31: return 4;
        case 21:
        case 41: return 3;
        case 15:
        case 25:
        case 35:
        case 45: return symbol == 3 ? 2 : 0;
        default: return 0;
        }
    }
    // Multiple of the total bet paid for scatterCount scatters and wilds.
    static constexpr int scatterMultiple(int scatterCount)
    {
        switch (scatterCount) {
        case 2: return 1;
        case 3: return 5;
        case 4: return 10;
        case 5: return 20;
        default: return 0;
        }
    }
    // The largest line pay per coin bet on the line.
    static constexpr int topLinePay()
    {
        int top = 0;
        for (const auto& row : kPays)
            for (int pay : row)
                top = pay > top ? pay : top;
        return top;
    }
    // Sound played for a settled paid win (none for no win).
    static std::optional<SoundId> winSound(std::int32_t spinWin);

private:
    // Rows Symbol1..Symbol10, columns count 2..5.
    static constexpr std::array<std::array<int, 4>, 10> kPays{{
        {0, 5, 20, 100},
        {0, 15, 50, 175},
        {2, 10, 20, 100},
        {0, 100, 250, 800},
        {0, 20, 40, 125},
        {0, 10, 20, 100},
        {0, 50, 75, 150},
        {0, 300, 600, 1500},
        {0, 20, 50, 150},
        {0, 100, 250, 800},
    }};
};

} // namespace zandor
