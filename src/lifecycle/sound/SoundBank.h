#pragma once
// The game's sounds, held in memory for the whole run: each one the complete
// WAVE image of its resource, so that playing a sound reads nothing from
// anywhere. A resource the program carries uncompressed is used where it lies
// (already in memory, shared with every copy of the program); any other is
// copied once.
#include "core/ResourceReader.h"
#include "core/SoundId.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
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

    // Reads every sound's resource, in ascending order, each in place or into
    // its own array. A resource that cannot be read leaves its sound empty and
    // the loading goes on. The bank fills once: later calls change nothing, so
    // the sounds never move while one plays from them.
    void load(ResourceReader& resources);
    bool loaded() const { return loaded_; }

    // The sound's WAVE image; empty for an unreadable resource or a number
    // that is not in the bank.
    std::span<const std::uint8_t> wave(int sound) const;
    // All the bytes of the sounds.
    std::size_t bytes() const;
    // The bytes copied into arrays of the bank's own (0 until the bank is full;
    // safe to ask from any thread).
    std::size_t copiedBytes() const { return copied_; }

private:
    std::array<std::span<const std::uint8_t>, kSounds.size()> waves_;
    std::array<std::vector<std::uint8_t>, kSounds.size()> copies_;
    bool loaded_ = false;
    std::atomic<std::size_t> copied_ = 0;
};

} // namespace zandor
