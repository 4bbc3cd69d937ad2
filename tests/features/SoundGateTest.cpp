// The sound setting gates every sound request of play, except the notes
// button's stop (and the exit click, see the lifecycle tests); in free spins
// no request is made at all, so the feature's loop plays on.
#include "SpinFixture.h"

#include <algorithm>

using namespace zandor;
using namespace zandor::test;

namespace {

constexpr Stops kPays64{3, 1, 8, 4, 16}; // 25 lines at 1 coin: 64, a wild on reel 2

class SoundGateTest : public SpinFixture {
protected:
    // Too little credit for a spin, fourteen coins dropping in, the notes, and
    // a paid spin that wins.
    void session()
    {
        mod.bank = 24;
        type(32);
        g().c.coinsin.mouseDown();
        g().c.coinsin.mouseUp();
        run(3100);
        g().c.notes.mouseDown();
        g().c.notes.mouseUp();
        run(1000);
        spinAt(kPays64, 25);
        run(3000);
    }
    long count(const std::string& s) const { return std::count(sound.log.begin(), sound.log.end(), s); }
};

TEST_F(SoundGateTest, WithSoundOnEveryEventOfTheSessionIsHeard)
{
    mod.soundonoff = -1;
    session();
    EXPECT_EQ(sound.log.front(), "NoCredit");
    EXPECT_EQ(count("CoinDrop"), 14);
    const auto click = std::find(sound.log.begin(), sound.log.end(), "Click");
    ASSERT_NE(click, sound.log.end());
    EXPECT_EQ(*(click + 1), "stop"); // the notes' click is cut off at once
    EXPECT_EQ(count("ReelsStart"), 1);
    EXPECT_EQ(count("ReelStop") + count("ScatterReel1"), 5);
    EXPECT_EQ(count("ChimeReel2"), 1);
    EXPECT_EQ(sound.log.back(), "Signature"); // the win of 64
}

TEST_F(SoundGateTest, WithSoundOffOnlyTheNotesStopIsRequested)
{
    mod.soundonoff = 0;
    session();
    EXPECT_EQ(mod.bank, 350 + 5000 - 25 + 64 + 24);
    EXPECT_EQ(sound.log, std::vector<std::string>{"stop"});
}

TEST_F(SoundGateTest, InFreeSpinsNothingIsRequestedSoTheFeatureLoopPlaysOn)
{
    mod.soundonoff = -1;
    mod.bank = 1000;
    enterFeature(); // its music loops on
    sound.log.clear();
    g().c.notes.mouseDown();
    g().c.notes.mouseUp();
    // The wild on reel 2 draws the free spin's multiplier (15: x2).
    random.freeOutcomeWithMultiplier({kPays64[0], kPays64[1], kPays64[2], kPays64[3], kPays64[4]}, 15);
    ASSERT_TRUE(nextFreeSpin());
    run(1000); // the win counter; the next free spin is not due yet
    EXPECT_EQ(random.left(), 0u); // the free spin was drawn
    EXPECT_TRUE(sound.log.empty());
}

} // namespace
