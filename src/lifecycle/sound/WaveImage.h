#pragma once
// A RIFF WAVE image as the sound bank holds it: the format of its samples and
// where they lie. It points into the bytes it was read from and owns nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace zandor {

struct WaveImage {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0; // 8 (unsigned) or 16 (signed, little-endian)
    const std::uint8_t* samples = nullptr;
    std::size_t sampleBytes = 0; // whole frames only

    int frameBytes() const { return channels * bitsPerSample / 8; }
    std::size_t frames() const { return frameBytes() ? sampleBytes / frameBytes() : 0; }
    double seconds() const { return sampleRate ? double(frames()) / sampleRate : 0.0; }

    // Reads the header of uncompressed PCM (mono or stereo, 8 or 16 bits);
    // chunks it does not need are skipped. A data chunk that claims more bytes
    // than there are is cut to the whole frames present. Anything else (another
    // encoding, a broken or missing chunk, no samples) gives nothing.
    static std::optional<WaveImage> read(std::span<const std::uint8_t> bytes);
};

} // namespace zandor
