#pragma once
// What wins pay: line pays by symbol and count, scatter pays by count, and the
// sound that greets a paid spin's win.
#include <cstdint>

namespace zandor {

struct PayTable {
    // Coins per coin bet on the line for count (2..5) of line symbol (1..10); 0 when
    // that count does not pay.
    static int linePay(int symbol, int count);
    // The number of matching symbols that a line code stands for (2..5), or 0 when
    // the code pays nothing for that symbol: 51 five, 31 four, 21 and 41 three;
    // 15, 25, 35 and 45 two, for Symbol3 only.
    static int countForCode(int symbol, int code);
    // Multiple of the total bet paid for scatterCount scatters and wilds.
    static int scatterMultiple(int scatterCount);
    // Sound resource played for a settled paid win (0 for none).
    static int winSound(std::int32_t spinWin);
};

} // namespace zandor
