/*
 * Splits win sizes into consecutive bands by passing every win from 0 up to a scan limit through
 * the engine's win-sound table, and starting a new band wherever the sound changes. bands() builds
 * that list once and keeps it. bandOf() maps a win to its band by binary search over the band
 * starts, and label() formats a band's range.
 */
#include "WinBands.h"

#include "engine/rules/PayTable.h"

#include <algorithm>

namespace zandor::paysheet {

namespace {
// Far above the largest win of a spin (25 lines at 20 coins a line).
constexpr std::int64_t kScanLimit = 1000000;

// Opens a new band whenever a win's sound differs from the previous win's, and closes the old band
// one below that win. If win 0 has no sound and 1 to 10 share one sound, the first two bands are
// 0-0 and 1-10. The last band keeps high at -1 and reads as open-ended.
std::vector<WinBands::Band> readBands()
{
    std::vector<WinBands::Band> bands;
    for (std::int64_t w = 0; w <= kScanLimit; ++w) {
        const auto played = PayTable::winSound(static_cast<std::int32_t>(w));
        // A win with no sound counts as sound 0, so runs of silent wins form bands too.
        const int sound = played ? number(*played) : 0;
        if (bands.empty() || bands.back().sound != sound) {
            if (!bands.empty())
                bands.back().high = w - 1;
            bands.push_back({w, -1, sound});
        }
    }
    return bands;
}
} // namespace

const std::vector<WinBands::Band>& WinBands::bands()
{
    // Initialised on the first call only; later calls return the same list.
    static const std::vector<Band> b = readBands();
    return b;
}

int WinBands::bandOf(std::int64_t win)
{
    const auto& b = bands();
    // upper_bound finds the first band starting above the win, so the band before it holds the
    // win. With band starts 0, 1 and 11, a win of 5 lands at index 2 and returns band 1. A
    // negative win returns -1.
    const auto it = std::upper_bound(b.begin(), b.end(), win, [](std::int64_t w, const Band& x) { return w < x.low; });
    return static_cast<int>(it - b.begin()) - 1;
}

std::string WinBands::label(const Band& band)
{
    if (band.high < 0)
        return std::to_string(band.low) + "+";
    if (band.high == band.low)
        return std::to_string(band.low);
    return std::to_string(band.low) + "-" + std::to_string(band.high);
}

} // namespace zandor::paysheet
