/*
 * Computes the four test statistics of a stream of draws and turns each into a p-value:
 * chi-squared values through the upper tail of the chi-squared distribution, z scores through both
 * tails of the standard normal. The function all runs the four on one stream and puts the stream's
 * label before each name.
 */
#include "DrawStatistics.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>

#include <cmath>

namespace zandor::fairness {

namespace {
double chiSquaredP(double value, double freedom)
{
    const boost::math::chi_squared distribution(freedom);
    return boost::math::cdf(boost::math::complement(distribution, value));
}

double twoSidedP(double z)
{
    const boost::math::normal standard;
    return 2 * boost::math::cdf(boost::math::complement(standard, std::fabs(z)));
}

double chiSquared(const std::vector<double>& counts, double expected)
{
    double sum = 0;
    for (double c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}
} // namespace

Statistic DrawStatistics::uniformity(const std::vector<int>& draws, int n)
{
    // Draws must lie in 1..n, since value d counts in cell d - 1; with 1,000,000 draws and n = 22,
    // each cell expects about 45,454.5.
    std::vector<double> counts(n, 0);
    for (int d : draws)
        counts[d - 1] += 1;
    Statistic s{"counts of each value", chiSquared(counts, double(draws.size()) / n), double(n - 1), 0};
    s.p = chiSquaredP(s.value, s.freedom);
    return s;
}

Statistic DrawStatistics::pairs(const std::vector<int>& draws, int n)
{
    std::vector<double> counts(n * n, 0);
    // The pairs do not overlap, and an odd last draw is left out; for n = 4 the pair (3, 2) counts
    // in cell 2 * 4 + 1 = 9.
    const std::size_t pairs = draws.size() / 2;
    for (std::size_t i = 0; i < pairs; ++i)
        counts[(draws[2 * i] - 1) * n + draws[2 * i + 1] - 1] += 1;
    Statistic s{"pairs of successive values", chiSquared(counts, double(pairs) / (n * n)), double(n * n - 1), 0};
    s.p = chiSquaredP(s.value, s.freedom);
    return s;
}

Statistic DrawStatistics::runs(const std::vector<int>& draws, int n)
{
    const double middle = (n + 1) / 2.0;
    double above = 0, below = 0, runs = 0;
    int last = 0; // +1 above, -1 below
    for (int d : draws) {
        if (d == middle)
            continue;
        const int side = d > middle ? 1 : -1;
        (side > 0 ? above : below) += 1;
        // Because last starts at 0, the first draw counted always opens a run.
        if (side != last)
            runs += 1;
        last = side;
    }
    const double total = above + below;
    // These are the mean and variance of the run count for the counts above and below the middle;
    // with 50 of each, the mean is 51 and the variance about 24.75.
    const double mean = 2 * above * below / total + 1;
    const double variance = 2 * above * below * (2 * above * below - total) / (total * total * (total - 1));
    Statistic s{"runs above and below the middle", (runs - mean) / std::sqrt(variance), 0, 0};
    s.p = twoSidedP(s.value);
    return s;
}

Statistic DrawStatistics::serialCorrelation(const std::vector<int>& draws)
{
    double mean = 0;
    for (int d : draws)
        mean += d;
    mean /= double(draws.size());
    double products = 0, squares = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const double x = draws[i] - mean;
        squares += x * x;
        if (i + 1 < draws.size())
            products += x * (draws[i + 1] - mean);
    }
    // This is the lag-1 correlation r; for independent draws, r times the square root of the count
    // is near standard normal, so r = 0.001 over 1,000,000 draws gives z = 1.0.
    const double r = products / squares;
    Statistic s{"serial correlation (lag 1)", r * std::sqrt(double(draws.size())), 0, 0};
    s.p = twoSidedP(s.value);
    return s;
}

std::vector<Statistic> DrawStatistics::all(const std::string& what, const std::vector<int>& draws, int n)
{
    std::vector<Statistic> out{uniformity(draws, n), pairs(draws, n), runs(draws, n), serialCorrelation(draws)};
    for (Statistic& s : out)
        s.name = what + ": " + s.name;
    return out;
}

} // namespace zandor::fairness
