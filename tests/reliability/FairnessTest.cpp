// The draws are fair: reel stops and gamble cards drawn by the game's own paths
// from the app's generator pass chi-squared tests of each value and of pairs of
// successive values, the runs test and the serial-correlation test at the 99 %
// level (10 million reel stops, 2 million cards; the fairness tool draws 10
// million of each). Generators that lean or that repeat themselves are rejected
// by the same tests.
#include "LeaningRandom.h"
#include "DrawSamples.h"
#include "DrawStatistics.h"
#include "core/SeededRandom.h"

#include <gtest/gtest.h>

#include <map>

using namespace zandor;
using namespace zandor::fairness;

namespace {

constexpr double kLevel = 0.01;
constexpr std::uint64_t kSeed = 1;

void expectAllPass(const std::vector<Statistic>& stats)
{
    for (const Statistic& s : stats)
        EXPECT_GT(s.p, kLevel) << s.name << ": " << s.value;
}

TEST(Fairness, TenMillionReelStopsPassEveryTest)
{
    SeededRandom random(kSeed);
    const auto stops = DrawSamples::reelStops(random, 2'000'000);
    for (int r = 1; r <= 5; ++r) {
        ASSERT_EQ(stops.byReel[r].size(), 2'000'000u);
        expectAllPass(DrawStatistics::all("reel " + std::to_string(r), stops.byReel[r], 22));
    }
    expectAllPass(DrawStatistics::all("all stops", stops.inOrder, 22));
}

TEST(Fairness, GambleCardsPassEveryTest)
{
    SeededRandom random(kSeed);
    const auto cards = DrawSamples::cards(random, 2'000'000);
    expectAllPass(DrawStatistics::all("cards", cards, 4));
}

// One draw in `every` repeats the last draw of the same range.
class Sticky : public RandomSource {
public:
    explicit Sticky(int every) : every_(every), fair_(kSeed) {}
    int draw(int n) override
    {
        int& last = last_[n];
        if (++count_ % every_ != 0 || last == 0)
            last = fair_.draw(n);
        return last;
    }

private:
    int every_;
    long count_ = 0;
    std::map<int, int> last_;
    SeededRandom fair_;
};

TEST(Fairness, GeneratorsThatLeanOrRepeatAreRejected)
{
    test::LeaningRandom leaning(500, kSeed);
    const auto leaned = DrawSamples::reelStops(leaning, 2'000'000);
    EXPECT_LT(DrawStatistics::uniformity(leaned.inOrder, 22).p, kLevel);

    // Each stop repeats the one before it (the other reel's) now and then:
    // successive values are related, however even their counts.
    Sticky sticky(50);
    const auto stuck = DrawSamples::reelStops(sticky, 2'000'000);
    EXPECT_GT(DrawStatistics::uniformity(stuck.inOrder, 22).p, kLevel);
    EXPECT_LT(DrawStatistics::pairs(stuck.inOrder, 22).p, kLevel);
    EXPECT_LT(DrawStatistics::serialCorrelation(stuck.inOrder).p, kLevel);
    EXPECT_LT(DrawStatistics::runs(stuck.inOrder, 22).p, kLevel);

    Sticky stickyCards(20);
    const auto cards = DrawSamples::cards(stickyCards, 200'000);
    EXPECT_LT(DrawStatistics::pairs(cards, 4).p, kLevel);
}

} // namespace
