#include "GameFixture.h"

#include <map>
#include <set>
#include <vector>

using namespace zandor;
using namespace zandor::test;

namespace {

// Records where every strip stands at each shown frame or pause of the animation.
class FilmingClock : public VirtualClock {
public:
    std::function<void()> onStep;
    void pause(int ms) override
    {
        VirtualClock::pause(ms);
        paused += ms;
        if (onStep)
            onStep();
    }
    void frame() override
    {
        VirtualClock::frame();
        if (onStep)
            onStep();
    }
    long paused = 0;
};

class ReelAnimationTest : public BasicGameFixture<FilmingClock> {
protected:
    ReelAnimationTest()
    {
        mod.bank = 1000;
        mod.soundonoff = -1;
        clock.onStep = [this] {
            std::array<int, 6> tops{};
            for (int r = 1; r <= 5; ++r)
                tops[r] = g().c.strip(r, free).place().top;
            film.push_back(tops);
        };
    }
    std::vector<std::array<int, 6>> film;
    bool free = false;
};

TEST_F(ReelAnimationTest, FastestSpeedVisitsTheSpinWindowAndEndsOnEveryStop)
{
    spin({1, 1, 1, 1, 1});
    // The all-reels phase: six passes over -5925, -4050, -2175, all reels together.
    ASSERT_GE(film.size(), 18u);
    for (int i = 0; i < 18; ++i) {
        const int expected[3] = {-5925, -4050, -2175};
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(film[i][r], expected[i % 3]) << "frame " << i << " reel " << r;
    }
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(g().c.strip(r, false).place().top, -1875) << r;
    // Reels 2..5 spin 10 passes of 3 steps, then reel 5 settles in 31 steps.
    EXPECT_EQ(film.size(), 18u + 4 * 30 + 31);
}

TEST_F(ReelAnimationTest, StoppedReelSettlesUpOntoItsStopWhileTheNextSpins)
{
    spin({5, 9, 13, 17, 22});
    // Reel 1 stops at -9375: in the reel-2 phase it slides from 580 below to its stop.
    const int s1 = -1875 * 5;
    EXPECT_EQ(film[18][1], s1 + 580);
    EXPECT_EQ(film[18 + 29][1], s1);
    EXPECT_EQ(film.back()[5], -1875 * 22);
    // Every reel rests on its stop at the end.
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(g().c.strip(r, false).place().top, g().st.ReelStop[r]);
}

TEST_F(ReelAnimationTest, SlowestSpeedPausesAboutTwoSeconds)
{
    mod.reelspeed = 10;
    spin({3, 3, 3, 3, 3});
    // Reels 3, 4, 5 (33 steps each) and the final settle (31 steps) pause 15 ms per step.
    EXPECT_EQ(clock.paused, (3 * 33 + 31) * 15);
}

TEST_F(ReelAnimationTest, UnknownSpeedStillEndsOnTheStops)
{
    mod.reelspeed = 7;
    spin({2, 4, 6, 8, 10});
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(g().c.strip(r, false).place().top, -1875 * (2 * r)) << r;
}

TEST_F(ReelAnimationTest, StopSoundsFollowScattersAndWilds)
{
    struct Case {
        std::array<int, 5> stops;
        std::vector<std::string> sounds; // after the start sound 113
    };
    // Reel 1 stop 11 shows its scatter (position 12) in the middle; reel 2 stop 1
    // shows the wild; reel 4 stop 10 its wild; reel 3 stop 1 its scatter; reel 5 stop 9.
    const Case cases[] = {
        {{1, 3, 3, 3, 1}, {"ReelStop", "ReelStop", "ReelStop", "ReelStop", "ReelStop"}},
        {{11, 3, 3, 3, 1}, {"ScatterReel1", "ReelStop", "ReelStop", "ReelStop", "ReelStop"}},
        {{11, 1, 3, 3, 1}, {"ScatterReel1", "ReelStop", "ChimeReel2", "ReelStop", "ReelStop", "ReelStop"}},
        // A lone wild on reel 4 stops with the plain click only.
        {{1, 3, 3, 10, 1}, {"ReelStop", "ReelStop", "ReelStop", "ReelStop", "ReelStop"}},
        // Two scatters and wilds are enough for the sounds of reels 4 and 5.
        {{11, 3, 3, 10, 1}, {"ScatterReel1", "ReelStop", "ReelStop", "ReelStop", "ChimeReel4", "ReelStop"}},
        {{11, 3, 3, 3, 9}, {"ScatterReel1", "ReelStop", "ReelStop", "ReelStop", "ReelStop", "ScatterReel5"}},
        {{1, 3, 3, 3, 9}, {"ReelStop", "ReelStop", "ReelStop", "ReelStop", "ReelStop"}},
        // Last, as its four scatters and wilds start free spins.
        {{11, 3, 1, 10, 9}, {"ScatterReel1", "ReelStop", "ReelStop", "ChimeReel3", "ReelStop", "ChimeReel4", "ReelStop", "ScatterReel5"}},
    };
    for (const Case& c : cases) {
        sound.log.clear();
        random.outcome({c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]}, 2, 1);
        g().c.play(1).press();
        std::vector<std::string> stops;
        for (const auto& s : sound.log)
            if (s == "ReelStop" || s.starts_with("ScatterReel") || s.starts_with("ChimeReel"))
                stops.push_back(s);
        EXPECT_EQ(stops, c.sounds) << c.stops[0] << "," << c.stops[1] << "," << c.stops[2] << "," << c.stops[3]
                                   << "," << c.stops[4];
    }
}

TEST_F(ReelAnimationTest, FreeSpinsUseTheFreeStripsSilently)
{
    enterFeature();
    free = true;
    sound.log.clear();
    // Reel 2's wild draws a multiplier (6: x3) before the payout control's draw.
    random.push({11, 1, 2, 1, 10, 9, 6, 1});
    ASSERT_TRUE(nextFreeSpin());
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(g().c.strip(r, true).visible()) << r;
        EXPECT_FALSE(g().c.strip(r, false).visible()) << r;
        EXPECT_EQ(g().c.strip(r, true).place().top, g().st.ReelStop[r]);
    }
    EXPECT_TRUE(sound.log.empty());
}

TEST_F(ReelAnimationTest, CreditShowsTheBetTakenOffWhileTheReelsSpin)
{
    std::set<std::string> shown;
    clock.onStep = [&] { shown.insert(g().c.PANELBANK.text()); };
    spin({1, 3, 3, 3, 1});
    EXPECT_EQ(shown, std::set<std::string>{"975"});
}

} // namespace
