// The mystery jackpots played through the whole game: the swinging trigger
// symbols, the ball run and its timing, the won tier's display, the payout and
// the pools.
#include "FeatureFixture.h"
#include "features/BallRun.h"
#include "features/rules/JackpotRules.h"
#include "window/Money.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace zandor;
using namespace zandor::test;
using namespace zandor::test::outcomes;

namespace {

class JackpotsTest : public FeatureFixture {
protected:
    JackpotsTest()
    {
        mod.grand = 2000500;
        mod.major = 200300;
        mod.minor = 2100;
    }
    // A paid spin showing three counting bells; the ball starts after station
    // `start` and stops on `target`.
    void bells(int start, int target)
    {
        queue(kBells, 1, 1);
        random.push({start, target});
        bet(1);
    }
    // What the ball does at each tick of its run.
    struct Step {
        std::int64_t at;
        int station, phase;
    };
    std::vector<Step> filmBall()
    {
        std::vector<Step> film;
        Timer& run = g().t.tmrdecidejackpot;
        run.onTick = [this, &film, tick = run.onTick] {
            tick();
            film.push_back({clock.now(), st().BallStation, st().BallPhase});
        };
        untilJackpotPaid();
        return film;
    }
};

TEST_F(JackpotsTest, ThreeCountingBellsSwingForFiveSecondsThenTheFrameCoversTheReels)
{
    mod.soundonoff = -1;
    bells(10, 5);
    EXPECT_TRUE(game->jackpots.running());
    EXPECT_EQ(st().BellCount, 0);
    EXPECT_EQ(st().BallStation, 10);
    EXPECT_TRUE(g().t.tmrbell.enabled());
    EXPECT_EQ(mod.bank, 10000 - 25);
    // The paid spin grew the pools before any of them is won.
    EXPECT_EQ(mod.grand, 2000550);
    EXPECT_EQ(mod.major, 200330);
    EXPECT_EQ(mod.minor, 2120);

    // The bells of reels 1, 2 and 3 stand in cells 3, 4 and 9.
    std::vector<int> frames;
    for (int tick = 0; tick < 49; ++tick) {
        run(100);
        EXPECT_FALSE(g().c.panfreespin.visible());
        EXPECT_FALSE(g().c.jackpotframe.visible()) << tick;
        for (int cell : {3, 4, 9}) {
            EXPECT_TRUE(g().c.flasher(cell).visible());
            EXPECT_EQ(g().c.flasher(cell).picture().set, "morphing");
        }
        frames.push_back(g().c.flasher(3).picture().index);
    }
    EXPECT_EQ(*std::min_element(frames.begin(), frames.end()), 2);
    EXPECT_EQ(*std::max_element(frames.begin(), frames.end()), 7);
    EXPECT_EQ(std::count(sound.log.begin(), sound.log.end(), "BellSymbol"), 9); // once per swing of six
    run(200);
    EXPECT_TRUE(g().c.jackpotframe.visible());
    EXPECT_FALSE(g().t.tmrbell.enabled());
    EXPECT_TRUE(g().t.tmrdecidejackpot.enabled());
}

struct BallCase {
    const char* name;
    int start, target;
    JackpotRules::Tier tier;
    std::int32_t award;
    std::int64_t slowLapMs; // from the slow lap's station 1 to the stop
};

void PrintTo(const BallCase& c, std::ostream* os) { *os << c.name; }

class BallRunTest : public JackpotsTest, public ::testing::WithParamInterface<BallCase> {};

TEST_P(BallRunTest, TheBallRunsRoundSlowsDownStopsAndThePoolIsPaid)
{
    const BallCase& b = GetParam();
    mod.soundonoff = -1;
    bells(b.start, b.target);
    const std::int32_t bankBefore = mod.bank;
    std::vector<int> pictures;
    std::vector<std::string> lit;
    Timer& show = g().t.tmrshowjackpot;
    show.onTick = [&, tick = show.onTick] {
        tick();
        pictures.push_back(g().c.jackpotpicture.picture().index);
        std::string balls;
        for (const Control* c : {&g().c.jackpotball11, &g().c.jackpotball21, &g().c.jackpotball31})
            balls += c->visible() ? '1' : '0';
        lit.push_back(balls);
    };
    const std::vector<Step> film = filmBall();

    // The rest of the first lap, one full lap, then the slowing lap to the target.
    std::vector<int> stations;
    for (const Step& s : film)
        stations.push_back(s.station);
    std::vector<int> path;
    for (int s = b.start + 1; s <= 16; ++s)
        path.push_back(s);
    if (b.start == 16)
        path.push_back(1);
    for (int s = b.start == 16 ? 2 : 1; s <= 16; ++s)
        path.push_back(s);
    for (int s = 1; s <= b.target; ++s)
        path.push_back(s);
    EXPECT_EQ(stations, path);
    const auto slow = std::find_if(film.begin(), film.end(), [](const Step& s) { return s.phase == 1; });
    ASSERT_NE(slow, film.end());
    EXPECT_EQ(film.back().at - slow->at, b.slowLapMs);
    EXPECT_EQ(g().c.jackpotball11.place().left, JackpotRules::kStationTable[b.target].left);
    EXPECT_EQ(g().c.jackpotball11.place().top, JackpotRules::kStationTable[b.target].top);
    const auto stopAt = std::find(sound.log.begin(), sound.log.end(), "stop");
    ASSERT_NE(stopAt, sound.log.end());
    EXPECT_EQ(*(stopAt - 1), "loop BallRattle");
    EXPECT_EQ(*(stopAt + 1), "JackpotBell");

    // Six seconds of the won tier's sparkle while the ball blinks its colours.
    ASSERT_EQ(pictures.size(), 60u);
    const int first = 1 + 4 * b.tier;
    for (int p : pictures)
        EXPECT_TRUE(p >= first && p <= first + 3) << p;
    EXPECT_EQ(lit[0], "100");
    EXPECT_EQ(lit[1], "010");
    EXPECT_EQ(lit[2], "001");
    EXPECT_EQ(lit[3], "100");
    EXPECT_EQ(lit[4], "100");
    EXPECT_EQ(lit[59], "000");

    // Paid, the pool back at its seed, the won count up, the panel back.
    EXPECT_FALSE(game->jackpots.running());
    EXPECT_EQ(mod.JackpotAward, b.award);
    EXPECT_EQ(mod.bank, bankBefore + b.award);
    EXPECT_EQ(mod.total, 0); // jackpots are not counted in the total won
    const std::int32_t pools[3] = {mod.minor, mod.major, mod.grand};
    EXPECT_EQ(pools[b.tier], JackpotRules::kSeed[b.tier]);
    const std::int16_t won[3] = {mod.minorwon, mod.majorwon, mod.grandwon};
    EXPECT_EQ(won[b.tier], 1);
    EXPECT_EQ(won[0] + won[1] + won[2], 1);
    EXPECT_EQ(g().c.PANELBANK.text(), std::to_string(mod.bank));
    const Control* labels[3] = {&g().c.lblminor, &g().c.lblmajor, &g().c.lblgrand};
    EXPECT_EQ(labels[b.tier]->text(), Money::dollars(JackpotRules::kSeed[b.tier]));
    EXPECT_FALSE(g().c.jackpotframe.visible());
    EXPECT_TRUE(g().c.panfreespin.visible());
    EXPECT_FALSE(g().t.tmrshowjackpot.enabled());
}

// The slowing lap pauses 100 ms at station 1, 200 ms at station 2, and so on.
INSTANTIATE_TEST_SUITE_P(Jackpots, BallRunTest,
                         ::testing::Values(BallCase{"Station1", 5, 1, JackpotRules::Minor, 2120, 0},
                                           BallCase{"Station4Grand", 16, 4, JackpotRules::Grand, 2000550, 600},
                                           BallCase{"Station7Major", 1, 7, JackpotRules::Major, 200330, 2100},
                                           BallCase{"Station16", 9, 16, JackpotRules::Minor, 2120, 12000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JackpotsTest, NoSpinIsRequestedFromTheJackpotStartUntilThePayout)
{
    bells(3, 9);
    for (int ms = 0; ms < 20000 && game->jackpots.running(); ms += 500) {
        run(500);
        if (!game->jackpots.running())
            break;
        g().keyPreview = true;
        EXPECT_EQ(type(' '), ' ');
        g().c.play(1).press();
        bet(1);
        ASSERT_EQ(mod.games, 1) << "a spin began " << ms << " ms into the jackpot";
    }
    untilJackpotPaid();
    run(200);
    EXPECT_EQ(mod.games, 1);
    queue(kNothing);
    ASSERT_TRUE(g().keyPreview);
    type(' ');
    EXPECT_EQ(mod.games, 2);
}

TEST_F(JackpotsTest, PoolsGrowByTheSameAmountsWhateverTheBetAndStartFromTheirSeeds)
{
    mod.grand = mod.major = mod.minor = 0;
    game->lifecycle.load();
    EXPECT_EQ(g().c.lblgrand.text(), "$ 0");
    spinAt(kNothing, 25);
    EXPECT_EQ(mod.grand, 2000000);
    EXPECT_EQ(mod.major, 200000);
    EXPECT_EQ(mod.minor, 2000);
    run(100);
    EXPECT_EQ(g().c.lblgrand.text(), "$ 20000");
    EXPECT_EQ(g().c.lblmajor.text(), "$ 2000");
    EXPECT_EQ(g().c.lblminor.text(), "$ 20");
    run(400);
    spinAt(kNothing, 25, 6); // 20 coins a line
    EXPECT_EQ(mod.grand, 2000050);
    EXPECT_EQ(mod.major, 200030);
    EXPECT_EQ(mod.minor, 2020);
}

TEST_F(JackpotsTest, BellsDuringFreeSpinsNeverStartAJackpot)
{
    spinAt(kThreeScatters, 25);
    queue(kBells, 1, 1);
    ASSERT_TRUE(nextFreeSpin());
    EXPECT_EQ(st().BellCount, 0);
    EXPECT_FALSE(game->jackpots.running());
    EXPECT_FALSE(g().t.tmrbell.enabled());
}

// The strips never show the three bells and three scatters together; the test
// makes the drawn outcome count three scatters to see both won by one spin.
TEST_F(JackpotsTest, AJackpotAndFreeSpinsFromOneSpinPlayTheJackpotFirst)
{
    mod.grand = mod.major = mod.minor = 0; // as read from a fresh store
    queue(kBells, 1, 1);
    random.push({2, 7}); // ball: after station 2, stops on the major station
    lookOnceDrawn([this] { st().ScatterCount = 3; });
    bet(1);
    EXPECT_TRUE(game->jackpots.running());
    EXPECT_EQ(st().FreeSpinMode, -1);
    EXPECT_EQ(st().FeatureWin, 125);
    EXPECT_EQ(mod.major, 0); // the spin that starts free spins grows no pool

    // No free spin while the jackpot is decided and paid.
    queueFree(kFreeWin15);
    while (game->jackpots.running()) {
        run(100);
        if (!game->jackpots.running())
            break;
        ASSERT_EQ(st().FreeSpinsPlayed, 1);
        ASSERT_GE(random.left(), 7u); // the free spin's draws wait
    }
    const std::int64_t paidAt = clock.now();
    EXPECT_EQ(mod.JackpotAward, 200000); // a pool read as 0 pays its seed
    EXPECT_EQ(mod.bank, 10000 - 25 + 200000);
    EXPECT_EQ(mod.major, 200000);
    EXPECT_FALSE(g().c.panfreespin.visible()); // the feature's panel stays away
    EXPECT_EQ(st().FreeSpinsPlayed, 1);

    // Then the free spins play, the first after the usual pause.
    ASSERT_TRUE(nextFreeSpin());
    EXPECT_GE(clock.now() - paidAt, 2500);
    EXPECT_EQ(st().FeatureWin, 125 + 15);
}


// Every station of the ball's path and the tier it pays, played through a ball
// run that stops there.
constexpr JackpotRules::Tier kTierOfStation[17] = {
    JackpotRules::Minor, // no station 0
    JackpotRules::Minor, JackpotRules::Minor, JackpotRules::Minor, JackpotRules::Grand, JackpotRules::Minor,
    JackpotRules::Minor, JackpotRules::Major, JackpotRules::Minor, JackpotRules::Minor, JackpotRules::Major,
    JackpotRules::Minor, JackpotRules::Minor, JackpotRules::Major, JackpotRules::Minor, JackpotRules::Minor,
    JackpotRules::Minor,
};

class StationTest : public JackpotsTest, public ::testing::WithParamInterface<int> {};

TEST_P(StationTest, EachStationPaysItsTier)
{
    const int station = GetParam();
    const JackpotRules::Tier tier = kTierOfStation[station];
    const std::int32_t pools[3] = {mod.minor, mod.major, mod.grand};
    bells(station == 1 ? 16 : station - 1, station);
    untilJackpotPaid();
    ASSERT_FALSE(game->jackpots.running());
    EXPECT_EQ(st().BallStation, station);
    const std::int16_t won[3] = {mod.minorwon, mod.majorwon, mod.grandwon};
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(won[t], t == tier ? 1 : 0) << "tier " << t;
    EXPECT_EQ(mod.JackpotAward, JackpotRules::grown(tier, pools[tier]));
    EXPECT_EQ(mod.bank, 10000 - 25 + mod.JackpotAward);
}

INSTANTIATE_TEST_SUITE_P(Jackpots, StationTest, ::testing::Range(1, JackpotRules::kStations + 1));

TEST_F(JackpotsTest, TheBallStopsTheSoundWhateverTheSoundSetting)
{
    for (const std::int16_t setting : {std::int16_t{0}, std::int16_t{-1}}) {
        SCOPED_TRACE(setting);
        mod.soundonoff = setting;
        sound.log.clear();
        bells(5, 9);
        untilJackpotPaid();
        ASSERT_FALSE(game->jackpots.running());
        EXPECT_EQ(std::count(sound.log.begin(), sound.log.end(), "stop"), 1);
        run(3000); // the pause before the next paid spin
    }
}

} // namespace
