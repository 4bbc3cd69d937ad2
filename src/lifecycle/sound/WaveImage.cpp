/*
 * Checks a RIFF WAVE header, then walks its little-endian chunks from byte 12 for a fmt chunk
 * followed by a data chunk. The result points at the samples inside the given bytes, so those
 * bytes must outlive it.
 */
#include "WaveImage.h"

#include <cstring>

namespace zandor {

namespace {

std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

bool tagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

constexpr std::uint16_t kPcm = 1;

} // namespace

std::optional<WaveImage> WaveImage::read(std::span<const std::uint8_t> bytes)
{
    const std::size_t size = bytes.size();
    const std::uint8_t* b = bytes.data();
    if (size < 12 || !tagIs(b, "RIFF") || !tagIs(b + 8, "WAVE"))
        return std::nullopt;

    WaveImage w;
    bool haveFormat = false;
    std::size_t pos = 12;
    // pos never passes size, because a chunk whose body reaches the end stops the loop before pos
    // moves past it.
    while (size - pos >= 8) {
        const std::uint8_t* chunk = b + pos;
        const std::size_t length = le32(chunk + 4);
        const std::size_t body = pos + 8;
        const std::size_t present = size - body;
        if (tagIs(chunk, "fmt ")) {
            if (length < 16 || present < 16)
                return std::nullopt;
            const std::uint8_t* f = b + body;
            w.channels = le16(f + 2);
            w.sampleRate = int(le32(f + 4));
            w.bitsPerSample = le16(f + 14);
            // Block align must equal the frame size: 4 for 16-bit stereo, 1 for 8-bit mono.
            const bool supported = le16(f) == kPcm && (w.channels == 1 || w.channels == 2)
                && (w.bitsPerSample == 8 || w.bitsPerSample == 16) && w.sampleRate >= 1000
                && w.sampleRate <= 192000 && le16(f + 12) == w.frameBytes();
            if (!supported)
                return std::nullopt;
            haveFormat = true;
        } else if (tagIs(chunk, "data")) {
            // A data chunk before any fmt chunk gives nothing, since its frame size is not yet
            // known.
            if (!haveFormat)
                return std::nullopt;
            const std::size_t usable = length < present ? length : present;
            w.samples = b + body;
            // Cut to whole frames: 1001 bytes of 16-bit stereo give 1000, which is 250 frames.
            w.sampleBytes = usable - usable % std::size_t(w.frameBytes());
            if (w.sampleBytes == 0)
                return std::nullopt;
            return w;
        }
        if (length >= present)
            break; // the chunk runs past the end: nothing follows it
        pos = body + length + (length & 1); // chunks are padded to even sizes
    }
    return std::nullopt;
}

} // namespace zandor
