/*
 * Reads each sound listed in kSounds from the resources once, into the waves_ entry of the same
 * index. wave finds a sound by binary search, which needs kSounds in ascending order. An unknown
 * sound number gets a shared empty wave.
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
    loaded_ = true;
    for (std::size_t i = 0; i < kSounds.size(); ++i) {
        try {
            if (auto bytes = resources.read(kType, resourceName(kSounds[i])))
                waves_[i] = std::move(*bytes);
        } catch (const std::exception&) {
            waves_[i].clear(); // that sound stays silent
        }
    }
}

const std::vector<std::uint8_t>& SoundBank::wave(int sound) const
{
    static const std::vector<std::uint8_t> none;
    const auto it = std::lower_bound(kSounds.begin(), kSounds.end(), sound);
    if (it == kSounds.end() || *it != sound)
        return none;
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
