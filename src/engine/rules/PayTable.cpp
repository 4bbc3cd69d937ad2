#include "PayTable.h"

namespace zandor {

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
