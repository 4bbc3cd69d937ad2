#pragma once
// The game's sounds, held in memory for the whole run: each one the complete
// WAVE image of its resource, copied once at start-up, so that playing a sound
// reads nothing from anywhere.
#include "core/ResourceReader.h"
#include "core/SoundId.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zandor {

class SoundBank {
public:
    // The 27 sounds by resource number, in the order they load.
    static constexpr std::array<int, kAllSounds.size()> kSounds = [] {
        std::array<int, kAllSounds.size()> numbers{};
        for (std::size_t i = 0; i < kAllSounds.size(); ++i)
            numbers[i] = number(kAllSounds[i]);
        return numbers;
    }();
    static constexpr const char* kType = "WAVE";
    // "RESOURCE_ID_102" for sound 102.
    static std::string resourceName(int sound);

    // Reads every sound's resource, in ascending order, each into its own
    // array. A resource that cannot be read leaves its array empty and the
    // loading goes on. The bank fills once: later calls change nothing, so the
    // arrays never move while a sound plays from them.
    void load(ResourceReader& resources);
    bool loaded() const { return loaded_; }

    // The sound's WAVE image; empty for an unreadable resource or a number
    // that is not in the bank.
    const std::vector<std::uint8_t>& wave(int sound) const;
    // All the bytes held.
    std::size_t bytes() const;

private:
    std::array<std::vector<std::uint8_t>, kSounds.size()> waves_;
    bool loaded_ = false;
};

} // namespace zandor
