// The sound bank: what it reads, in which order, what it keeps when a
// resource fails; and the WAVE header reader the player relies on.
#include "lifecycle/sound/SoundBank.h"
#include "lifecycle/sound/WaveImage.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <stdexcept>

namespace zandor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends v low byte first, so 16 becomes the bytes 10 00 00 00, the order in which the RIFF and
// WAVE headers hold their numbers.
void put32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}
// Two bytes, low byte first, as in put32.
void put16(Bytes& b, std::uint16_t v)
{
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
// Appends exactly the first four characters of t and no terminator, so t must have at least four.
void tag(Bytes& b, const char* t)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(t[i]));
}

// The defaults build 8-bit mono at 22050 frames a second with encoding 1, the WAVE format's code
// for integer PCM, which is what the reader accepts.
struct Fmt {
    std::uint16_t encoding = 1, channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 8;
    // Any value of 0 or more is written as it stands, so a test can declare a block size that
    // disagrees with channels and bits.
    int blockAlign = -1; // -1: the right one
};

// Always 24 bytes: the 8-byte chunk header and a 16-byte body; the byte rate is derived as rate
// times block size, 22050 × 1 for the defaults.
Bytes fmtChunk(const Fmt& f)
{
    Bytes b;
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, f.encoding);
    put16(b, f.channels);
    put32(b, f.rate);
    // For 2 channels of 16 bits, 2 × 16 / 8 gives a block of 4 bytes.
    const std::uint16_t align = f.blockAlign < 0 ? std::uint16_t(f.channels * f.bits / 8) : std::uint16_t(f.blockAlign);
    put32(b, f.rate * align);
    put16(b, align);
    put16(b, f.bits);
    return b;
}

// A nonzero claimed replaces the real length in the size field, so the header can promise more
// bytes than follow; the sample bytes repeat 128 to 134.
Bytes dataChunk(std::size_t bytes, std::uint32_t claimed = 0)
{
    Bytes b;
    tag(b, "data");
    put32(b, claimed ? claimed : std::uint32_t(bytes));
    for (std::size_t i = 0; i < bytes; ++i)
        b.push_back(std::uint8_t(128 + i % 7));
    return b;
}

// The RIFF size field counts the four-byte form tag and the chunks but not the eight bytes of the
// RIFF header itself; form can be changed to build a file of another kind.
Bytes riff(std::initializer_list<Bytes> chunks, const char* form = "WAVE")
{
    Bytes body;
    tag(body, form);
    for (const auto& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    tag(b, "RIFF");
    put32(b, std::uint32_t(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Declares 3 bytes but writes 4, the fourth being the pad byte, so the reader has to round an odd
// chunk size up to find the next chunk; the chunk takes 12 bytes in all.
Bytes oddChunk()
{
    Bytes b;
    tag(b, "LIST");
    put32(b, 3);
    for (char c : {'a', 'b', 'c', '\0'}) // padded to an even size
        b.push_back(std::uint8_t(c));
    return b;
}

TEST(WaveImageTest, ReadsTheFormatAndFindsTheSamples)
{
    const Bytes mono8 = riff({fmtChunk({}), dataChunk(2205)});
    const auto a = WaveImage::read(mono8);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->channels, 1);
    EXPECT_EQ(a->sampleRate, 22050);
    EXPECT_EQ(a->bitsPerSample, 8);
    // The samples start 44 bytes in: 12 for the RIFF header and form, 24 for the format chunk and
    // 8 for the data header.
    EXPECT_EQ(a->samples, mono8.data() + 44);
    EXPECT_EQ(a->sampleBytes, 2205u);
    // 2205 one-byte frames at 22050 frames a second last 0.1 s.
    EXPECT_DOUBLE_EQ(a->seconds(), 0.1);

    // 16-bit samples behind a chunk of odd size, which is padded.
    const Bytes mono16 = riff({oddChunk(), fmtChunk({1, 1, 44100, 16}), dataChunk(882)});
    const auto b = WaveImage::read(mono16);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->bitsPerSample, 16);
    // 882 bytes at 2 bytes a frame make 441 frames; the data chunk comes last, so its samples are
    // the file's final 882 bytes.
    EXPECT_EQ(b->frames(), 441u);
    EXPECT_EQ(b->samples, mono16.data() + mono16.size() - 882);
}

TEST(WaveImageTest, ADataChunkLongerThanTheFileIsCutToTheWholeFramesPresent)
{
    // A stereo 16-bit frame is 4 bytes; the header claims 40000 bytes, 103 are present, and these
    // are cut to 100, which is 25 whole frames.
    const Bytes cut = riff({fmtChunk({1, 2, 11025, 16}), dataChunk(103, 40000)});
    const auto w = WaveImage::read(cut);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->sampleBytes, 100u);
    EXPECT_EQ(w->frames(), 25u);
}

TEST(WaveImageTest, RefusesWhatItCannotPlay)
{
    Bytes truncatedFormat = riff({fmtChunk({})});
    // Dropping the last 6 bytes leaves the format chunk's 16-byte body short.
    truncatedFormat.resize(truncatedFormat.size() - 6);
    // Each case breaks one rule; the map key names the case in a failure message.
    const std::map<std::string, Bytes> cases = {
        {"empty", {}},
        {"not RIFF", [] { auto b = riff({fmtChunk({}), dataChunk(10)}); b[0] = 'X'; return b; }()},
        {"not WAVE", riff({fmtChunk({}), dataChunk(10)}, "AVI ")},
        {"compressed", riff({fmtChunk({2, 1, 22050, 4}), dataChunk(10)})},
        {"float", riff({fmtChunk({3, 1, 22050, 32}), dataChunk(16)})},
        {"24-bit", riff({fmtChunk({1, 1, 22050, 24}), dataChunk(30)})},
        {"six channels", riff({fmtChunk({1, 6, 22050, 16}), dataChunk(120)})},
        {"wrong block size", riff({fmtChunk({1, 1, 22050, 16, 4}), dataChunk(40)})},
        {"rate of 0", riff({fmtChunk({1, 1, 0, 8}), dataChunk(10)})},
        {"data before format", riff({dataChunk(10), fmtChunk({})})},
        {"no data", riff({fmtChunk({})})},
        {"no samples", riff({fmtChunk({}), dataChunk(0)})},
        {"half a frame", riff({fmtChunk({1, 1, 22050, 16}), dataChunk(1)})},
        {"format cut short", truncatedFormat},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(WaveImage::read(bytes)) << name;
}

// Serves "WAVE" resources by name and remembers what was asked for.
class FakeResources : public ResourceReader {
public:
    std::optional<Bytes> read(const std::string& type, const std::string& name) override
    {
        // The request is recorded before the missing or throwing name is checked, so those
        // requests are counted too.
        asked.push_back(type + " " + name);
        if (name == throwing)
            throw std::runtime_error("cannot read");
        if (name == missing)
            return std::nullopt;
        // substr(12) skips the 12-character prefix, so RESOURCE_ID_104 yields 104 bytes of value
        // 1; a name without that prefix would throw from std::stoi.
        return Bytes(std::size_t(std::stoi(name.substr(12))), std::uint8_t(1)); // as long as its number
    }
    std::vector<std::string> asked;
    std::string missing, throwing;
};

TEST(SoundBankTest, LoadsThe27SoundsInAscendingOrderEachIntoItsOwnArray)
{
    FakeResources resources;
    SoundBank bank;
    bank.load(resources);
    // 27 requests are 102 to 131 without 116, 124 and 129; index 14 is 117 because 102 to 115 fill
    // indexes 0 to 13 and 116 is skipped.
    ASSERT_EQ(resources.asked.size(), 27u);
    EXPECT_EQ(resources.asked.front(), "WAVE RESOURCE_ID_102");
    EXPECT_EQ(resources.asked[14], "WAVE RESOURCE_ID_117");
    EXPECT_EQ(resources.asked.back(), "WAVE RESOURCE_ID_131");
    EXPECT_TRUE(std::is_sorted(resources.asked.begin(), resources.asked.end()));
    std::size_t total = 0;
    for (int s : SoundBank::kSounds) {
        EXPECT_EQ(bank.wave(s).size(), std::size_t(s)) << s;
        total += std::size_t(s);
    }
    EXPECT_EQ(bank.bytes(), total);
    // Every byte counts as copied, since this reader provides its sounds only through read.
    EXPECT_EQ(bank.copiedBytes(), total);
    for (int none : {101, 116, 124, 129, 132, 0, -1})
        EXPECT_TRUE(bank.wave(none).empty()) << none;
}

TEST(SoundBankTest, AnUnreadableResourceStaysEmptyAndTheRestLoad)
{
    FakeResources resources;
    resources.missing = "RESOURCE_ID_104";
    resources.throwing = "RESOURCE_ID_127";
    SoundBank bank;
    bank.load(resources);
    // All 27 are still asked for, so neither an empty answer nor an exception stops the loading of
    // the rest.
    EXPECT_EQ(resources.asked.size(), 27u);
    EXPECT_TRUE(bank.wave(104).empty());
    EXPECT_TRUE(bank.wave(127).empty());
    EXPECT_EQ(bank.wave(105).size(), 105u);
    EXPECT_EQ(bank.wave(128).size(), 128u);
    EXPECT_EQ(bank.wave(131).size(), 131u);
}

// Resources that lie in memory for the whole run (inside the program) are
// used there, not copied; the others are still copied.
class InPlaceResources : public FakeResources {
public:
    std::optional<std::span<const std::uint8_t>> inPlace(const std::string& type, const std::string& name) override
    {
        // A nullopt here makes the bank fall back to read for this one sound.
        if (name == copyOnly)
            return std::nullopt;
        // The bytes come from read, so the request is also recorded, and a deque keeps each
        // earlier buffer where it is while more are added, which the pointer comparisons rely on.
        held.emplace_back(*read(type, name));
        return std::span<const std::uint8_t>(held.back());
    }
    std::deque<Bytes> held;
    std::string copyOnly;
};

TEST(SoundBankTest, SoundsThatLieInMemoryAreUsedWhereTheyLie)
{
    InPlaceResources resources;
    resources.copyOnly = "RESOURCE_ID_121";
    SoundBank bank;
    bank.load(resources);
    // 27 sounds minus the one kept copy-only leave 26 in place.
    ASSERT_EQ(resources.held.size(), 26u);
    EXPECT_EQ(bank.wave(102).data(), resources.held.front().data());
    EXPECT_EQ(bank.wave(131).data(), resources.held.back().data());
    EXPECT_EQ(bank.wave(121).size(), 121u);
    EXPECT_EQ(bank.copiedBytes(), 121u); // the one copied
}

TEST(SoundBankTest, FillsOnceSoTheArraysNeverChangeWhileTheyPlay)
{
    FakeResources resources;
    SoundBank bank;
    bank.load(resources);
    const std::uint8_t* before = bank.wave(121).data();
    resources.missing = "RESOURCE_ID_121";
    bank.load(resources);
    // Still 27 requests after the second load: the second call reads nothing, so the sound made
    // missing keeps its earlier bytes at the same address.
    EXPECT_EQ(resources.asked.size(), 27u);
    EXPECT_EQ(bank.wave(121).data(), before);
    EXPECT_TRUE(bank.loaded());
}

} // namespace
} // namespace zandor
