// The 27 sounds as the built program carries them: each one read back from
// the program's resources exactly as the bank loads it, in the format and of
// the length the game's sound table gives, byte for byte the committed file.
#include "QtResourceReader.h"
#include "lifecycle/sound/SoundBank.h"
#include "lifecycle/sound/WaveImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace zandor {
namespace {

struct Expected {
    int sound;
    std::size_t bytes;
    int rate;
    int bits;
    double seconds;
};

constexpr Expected kTable[] = {
    {102, 5180, 22050, 8, 0.23},    {103, 6892, 11025, 8, 0.62},     {104, 7196, 22050, 16, 0.16},
    {105, 12572, 11025, 8, 1.14},   {106, 12856, 11025, 8, 1.16},    {107, 21988, 44100, 8, 0.50},
    {108, 22308, 44100, 8, 0.50},   {109, 21956, 44100, 8, 0.50},    {110, 22068, 44100, 8, 0.50},
    {111, 15036, 44100, 8, 0.34},   {112, 14688, 44100, 8, 0.33},    {113, 35292, 44100, 8, 0.80},
    {114, 31860, 44100, 8, 0.72},   {115, 63820, 44100, 8, 1.45},    {117, 65784, 44100, 8, 1.49},
    {118, 111428, 44100, 8, 2.53},  {119, 111352, 44100, 8, 2.52},   {120, 31364, 11025, 8, 2.84},
    {121, 78128, 11025, 8, 7.08},   {122, 105884, 44100, 8, 2.40},   {123, 113156, 44100, 8, 2.56},
    {125, 64808, 11025, 8, 5.87},   {126, 111420, 44100, 8, 2.53},   {127, 769840, 44100, 8, 17.46},
    {128, 1596, 11025, 8, 0.14},    {130, 2184, 22050, 8, 0.10},     {131, 32204, 22050, 8, 1.46},
};

std::vector<std::uint8_t> committedFile(int sound)
{
    std::ifstream in(std::string(ZANDOR_SOUNDS_DIR) + "/RESOURCE_ID_" + std::to_string(sound) + ".wav",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SoundResourcesTest, EverySoundReadsBackInItsFormatAndLength)
{
    QtResourceReader resources;
    SoundBank bank;
    bank.load(resources);
    ASSERT_EQ(std::size(kTable), SoundBank::kSounds.size());
    std::size_t total = 0;
    for (const Expected& e : kTable) {
        SCOPED_TRACE(e.sound);
        const auto bytes = bank.wave(e.sound);
        EXPECT_EQ(bytes.size(), e.bytes);
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), committedFile(e.sound));
        const auto wave = WaveImage::read(bytes);
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->channels, 1);
        EXPECT_EQ(wave->sampleRate, e.rate);
        EXPECT_EQ(wave->bitsPerSample, e.bits);
        EXPECT_EQ(std::lround(wave->seconds() * 100), std::lround(e.seconds * 100));
        EXPECT_EQ(wave->samples, bytes.data() + 44); // a plain header: every byte after it is sound
        total += bytes.size();
    }
    EXPECT_EQ(bank.bytes(), total);
    EXPECT_LT(total, 2u * 1024 * 1024);
    EXPECT_EQ(bank.copiedBytes(), 0u); // every sound read where it lies in the program
}

TEST(SoundResourcesTest, OnlyWaveResourcesAreSounds)
{
    QtResourceReader resources;
    EXPECT_FALSE(resources.read("WAVE", "RESOURCE_ID_116"));
    EXPECT_FALSE(resources.read("BITMAP", "RESOURCE_ID_102"));
    EXPECT_EQ(resources.path("WAVE", "RESOURCE_ID_102"), QStringLiteral(":/sounds/RESOURCE_ID_102.wav"));
}

} // namespace
} // namespace zandor
