#pragma once
// The scales of the credit chart: the games along the bottom, one whole-number
// tick per game or per round number of games (never two ticks for one game),
// and the credit up the side, fitted to the range the credit moved in so that
// its movement shows. Labels are written from doubles ("%.0f"), so no credit
// the game can hold overflows them.
#include <algorithm>
#include <cmath>

namespace zandor::history {

inline constexpr const char* kAxisLabelFormat = "%.0f";

struct AxisScale {
    double low = 0, high = 1;
    double step = 1; // between ticks, a whole number
    int ticks = 2;   // from low to high, both included
};

// A round step (1, 2 or 5 times a power of ten, at least 1) of at least this size.
inline double roundStep(double atLeast)
{
    if (!(atLeast > 1))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(atLeast)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= atLeast)
            return m * power;
    return 10 * power;
}

// Games 1 to count: ticks on whole games (the multiples of the step), at most
// maxTicks of them.
inline AxisScale gameScale(int count, int maxTicks = 10)
{
    if (count <= 1) // one game (or none) in the middle, its tick alone
        return {0.5, 1.5, 1, 1};
    AxisScale a;
    a.low = 1;
    a.high = count;
    a.step = roundStep(double(count - 1) / std::max(1, maxTicks - 1));
    // The ticks are on the multiples of the step (every game for a step of 1).
    a.ticks = int(std::floor(a.high / a.step) - std::ceil(a.low / a.step)) + 1;
    return a;
}

// The credit from lowest to highest: a range of round steps around it, with at
// most maxTicks ticks.
inline AxisScale creditScale(double lowest, double highest, int maxTicks = 6)
{
    if (highest < lowest)
        std::swap(lowest, highest);
    const double span = std::max(highest - lowest, 1.0);
    AxisScale a;
    // Rounding both ends out to a step adds at most two steps to the span.
    a.step = roundStep(span / std::max(1, maxTicks - 3));
    a.low = std::floor(lowest / a.step) * a.step;
    a.high = std::ceil(highest / a.step) * a.step;
    if (a.high <= a.low)
        a.high = a.low + a.step;
    a.ticks = int(std::lround((a.high - a.low) / a.step)) + 1;
    return a;
}

} // namespace zandor::history
