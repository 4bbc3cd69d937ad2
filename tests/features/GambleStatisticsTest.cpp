// Gamble cards drawn by the game's own generator: each of the four cards comes
// with chance 1/4 whatever came before, so colour guesses win half the time and
// suit guesses a quarter of the time. Each hypothesis is a chi-squared test at
// the significance level 0.001 on a fixed seed; a generator leaning a little
// towards one card is rejected by the same test.
#include "GameFixture.h"
#include "LeaningRandom.h"
#include "core/SeededRandom.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace zandor;

namespace {

constexpr double kSignificance = 0.001;
constexpr std::uint64_t kSeed = 20240607;

// The chance of a chi-squared statistic at least this large when the expected
// counts are right.
double pValue(const std::vector<double>& observed, const std::vector<double>& expected, int degreesOfFreedom)
{
    double statistic = 0;
    for (std::size_t i = 0; i < observed.size(); ++i)
        statistic += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
    const boost::math::chi_squared distribution(degreesOfFreedom);
    return boost::math::cdf(boost::math::complement(distribution, statistic));
}

// Whole gambles of one coin, one guess each, through the game's handlers, every
// card drawn by `cards`.
class GambleRun : public test::GameWorld {
public:
    explicit GambleRun(RandomSource& cards)
    {
        random.whenEmpty = [&cards](int n) { return cards.draw(n); };
    }

    struct Counts {
        std::array<double, 5> cards{};             // by card 1..4
        std::array<std::array<double, 5>, 5> pairs{}; // by card, then the card after it
        double guesses = 0, wins = 0;
    };

    // `guesses` gambles, each with one guess on the given button; the cards
    // drawn and the guesses won are added to counts.
    void play(Control& button, int guesses, Counts& counts)
    {
        MainWindow& w = game->window;
        for (int i = 0; i < guesses; ++i) {
            // A win of one coin to gamble, set as a settled spin leaves it: a
            // spin for each of the tens of thousands of gambles (one for every
            // guess lost) would only add reel animations to the count.
            w.st.SpinWin = 1;
            mod.bank = 1000;
            w.c.doublebutton.show();
            w.c.doublebutton.setEnabled(true);
            w.c.doublebutton.mouseDown();
            button.click();
            const int card = w.st.GambleCardImage[fieldOf(button)] - 5;
            const bool won = w.c.gamble.pandouble.visible();
            if (won)
                w.c.gamble.cancelbet.click();
            counts.cards[card] += 1;
            if (last_)
                counts.pairs[last_][card] += 1;
            last_ = card;
            counts.guesses += 1;
            counts.wins += won;
        }
    }
    GambleControls& controls() { return game->window.c.gamble; }

private:
    int fieldOf(const Control& b) const { return b.name() == "betred" ? 1 : b.name() == "betblack" ? 2 : 3; }

    int last_ = 0;
};

double winPValue(const GambleRun::Counts& c, double chance)
{
    return pValue({c.wins, c.guesses - c.wins}, {c.guesses * chance, c.guesses * (1 - chance)}, 1);
}

TEST(GambleStatistics, ColourWinsHalfTheTimeSuitAQuarterAndEachCardIsEquallyLikely)
{
    SeededRandom random(kSeed);
    GambleRun run(random);
    GambleRun::Counts colour, suit, all;
    run.play(run.controls().betred, 20000, colour);
    run.play(run.controls().betblack, 20000, colour);
    for (int s = 1; s <= 4; ++s)
        run.play(run.controls().suitbet(s), 10000, suit);
    ASSERT_EQ(colour.guesses, 40000);
    ASSERT_EQ(suit.guesses, 40000);

    EXPECT_GT(winPValue(colour, 0.5), kSignificance) << colour.wins << " colour guesses won of 40000";
    EXPECT_GT(winPValue(suit, 0.25), kSignificance) << suit.wins << " suit guesses won of 40000";

    std::vector<double> cards, pairs;
    double pairCount = 0;
    for (int r = 1; r <= 4; ++r) {
        cards.push_back(colour.cards[r] + suit.cards[r]);
        for (int next = 1; next <= 4; ++next) {
            pairs.push_back(colour.pairs[r][next] + suit.pairs[r][next]);
            pairCount += pairs.back();
        }
    }
    EXPECT_GT(pValue(cards, std::vector<double>(4, 80000 / 4.0), 3), kSignificance);
    // Whatever the card before, each card has chance 1/4.
    EXPECT_GT(pValue(pairs, std::vector<double>(16, pairCount / 16), 15), kSignificance);
}

TEST(GambleStatistics, AGeneratorLeaningTowardsHeartsIsRejected)
{
    // One draw in 20 forced to Hearts: red wins about 52.5 % of the time.
    test::LeaningRandom random(20, kSeed);
    GambleRun run(random);
    GambleRun::Counts red;
    run.play(run.controls().betred, 40000, red);
    EXPECT_LT(winPValue(red, 0.5), kSignificance) << red.wins << " red guesses won of 40000";
}

} // namespace
