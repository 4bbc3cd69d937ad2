/*
 * Fixed win numbers: line pays by symbol and count, line codes turned into counts, scatter
 * multiples of the total bet, and a sound picked by the size of a paid win.
 */
#include "PayTable.h"

#include <array>

namespace zandor {

namespace {
// Rows Symbol1..Symbol10, columns count 2..5.
constexpr std::array<std::array<int, 4>, 10> kPays{{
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
} // namespace

int PayTable::linePay(int symbol, int count)
{
    if (symbol < 1 || symbol > 10 || count < 2 || count > 5)
        return 0;
    return kPays[symbol - 1][count - 2];
}

int PayTable::countForCode(int symbol, int code)
{
    // Each code is a sum of the reel codes 8, 7, 6, 10 and 20: 51 is reels 1-5, 31 is reels 1-4,
    // 21 is reels 1-3, and 41 is reels 1-3 plus 5; 15, 25, 35 and 45 all include reels 1 and 2.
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

int PayTable::scatterMultiple(int scatterCount)
{
    switch (scatterCount) {
    case 2: return 1;
    case 3: return 5;
    case 4: return 10;
    case 5: return 20;
    default: return 0;
    }
}

int PayTable::winSound(std::int32_t w)
{
    if (w <= 0) return 0;
    if (w <= 10) return 105;
    if (w <= 21) return 112;
    if (w <= 30) return 117;
    if (w <= 40) return 114;
    if (w <= 50) return 115;
    if (w <= 100) return 117;
    if (w <= 120) return 118;
    if (w <= 150) return 119;
    if (w <= 200) return 120;
    if (w <= 300) return 117;
    if (w <= 600) return 122;
    if (w <= 750) return 123;
    return 126;
}

} // namespace zandor
