#pragma once
// Standard tests of a stream of draws that should be independent and uniform on
// 1..n, with the distributions of Boost.Math: chi-squared on the counts of each
// value and of pairs of successive values, the runs above and below the middle
// value, and the serial correlation of neighbours.
#include <string>
#include <vector>

namespace zandor::fairness {

struct Statistic {
    std::string name;
    double value = 0;     // the chi-squared value or the z score
    double freedom = 0;   // degrees of freedom of a chi-squared statistic, 0 for a z score
    double p = 0;         // the chance of a value at least this far out if the draws are fair
};

struct DrawStatistics {
    // Counts of each value 1..n: chi-squared with n - 1 degrees of freedom.
    static Statistic uniformity(const std::vector<int>& draws, int n);
    // Counts of the pairs (x1, x2), (x3, x4), ... of successive draws, n * n
    // cells: chi-squared with n * n - 1 degrees of freedom.
    static Statistic pairs(const std::vector<int>& draws, int n);
    // Runs of draws above and below (n + 1) / 2 (a value equal to it, for odd
    // n, is left out): the count of runs against its normal approximation.
    static Statistic runs(const std::vector<int>& draws, int n);
    // Correlation of each draw with the next, times the square root of the
    // count: standard normal for independent draws.
    static Statistic serialCorrelation(const std::vector<int>& draws);
    // All four of them.
    static std::vector<Statistic> all(const std::string& what, const std::vector<int>& draws, int n);
};

} // namespace zandor::fairness
