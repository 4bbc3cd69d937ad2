/*
 * Fills the bank once. Each sound's span points either at the resource where it lies or at the
 * bank's own copy, and wave finds a sound by binary search over kSounds.
 */
#include "SoundBank.h"

#include <algorithm>
#include <exception>

namespace zandor {

std::string SoundBank::resourceName(int sound) { return "RESOURCE_ID_" + std::to_string(sound); }

void SoundBank::load(ResourceReader& resources)
{
    if (loaded_)
        return;
    // Set before reading, so a second call returns at once even when some sounds stayed empty.
    loaded_ = true;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < kSounds.size(); ++i) {
        try {
            const std::string name = resourceName(kSounds[i]);
            if (const auto where = resources.inPlace(kType, name)) {
                waves_[i] = *where;
            } else if (auto bytes = resources.read(kType, name)) {
                copies_[i] = std::move(*bytes);
                waves_[i] = copies_[i];
                copied += copies_[i].size();
            }
        } catch (const std::exception&) {
            copies_[i].clear(); // that sound stays silent
            waves_[i] = {};
        }
    }
    // Stored only after the loop, so copiedBytes stays 0 until every sound has been tried.
    copied_ = copied;
}

std::span<const std::uint8_t> SoundBank::wave(int sound) const
{
    // lower_bound needs kSounds in ascending order.
    const auto it = std::lower_bound(kSounds.begin(), kSounds.end(), sound);
    if (it == kSounds.end() || *it != sound)
        return {};
    return waves_[std::size_t(it - kSounds.begin())];
}

std::size_t SoundBank::bytes() const
{
    std::size_t total = 0;
    for (const auto& w : waves_)
        total += w.size();
    return total;
}

} // namespace zandor
