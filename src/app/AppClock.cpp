#include "AppClock.h"

#include <algorithm>

namespace zandor {

AppClock::AppClock() { elapsed_.start(); }

std::int64_t AppClock::frameDue()
{
    if (paintNow)
        paintNow();
    const std::int64_t t = elapsed_.nsecsElapsed();
    // A frame that comes late starts the count afresh instead of hurrying on.
    lastFrameNs_ = std::max(lastFrameNs_ + kFrameNs, t);
    return (lastFrameNs_ + 999'999) / 1'000'000;
}

} // namespace zandor
