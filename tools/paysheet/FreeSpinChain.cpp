/*
 * Builds the chain set out in the header from the free strips' win classes. The constructor first
 * splits one draw from each multiplier into moves and expected wins by spins added, then folds
 * rejected draws into a redraw from multiplier 1, then finds the descent matrix F by fixed-point
 * iteration and the per-start expected win and spin count by two linear solves. All results are
 * fixed in the constructor; the queries only walk F forward from multiplier 1.
 */
#include "FreeSpinChain.h"

#include "features/rules/FreeSpinRules.h"
#include "engine/rules/PayoutRule.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zandor::paysheet {

namespace {
using Vector = FreeSpinChain::Vector;
using Matrix = FreeSpinChain::Matrix;
constexpr int N = FreeSpinChain::kStates;
// Spins added, in ascending order: the iterations below raise F step by step through these
// exponents and rely on that order.
constexpr std::array<int, 4> kAwards{0, 11, 16, 21};

// An award not in kAwards falls to index 0 and is treated as adding no spins.
int awardIndex(int scatters)
{
    const int a = FreeSpinRules::award(scatters);
    for (int i = 0; i < 4; ++i)
        if (kAwards[i] == a)
            return i;
    return 0;
}

// A multiplier not in the table maps to state 0.
int multiplierIndex(int m)
{
    for (int i = 0; i < N; ++i)
        if (FreeSpinRules::kMultipliers[i] == m)
            return i;
    return 0;
}

Matrix identity()
{
    Matrix m{};
    for (int i = 0; i < N; ++i)
        m[i][i] = 1;
    return m;
}

// Plain N by N product, c = a times b.
Matrix multiply(const Matrix& a, const Matrix& b)
{
    Matrix c{};
    for (int i = 0; i < N; ++i)
        for (int k = 0; k < N; ++k)
            for (int j = 0; j < N; ++j)
                c[i][j] += a[i][k] * b[k][j];
    return c;
}

// Solves (I - m) x = b by Gaussian elimination with partial pivoting.
Vector solveIdentityMinus(const Matrix& m, const Vector& b)
{
    Matrix a{};
    Vector x = b;
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            a[i][j] = (i == j ? 1.0 : 0.0) - m[i][j];
    // Forward elimination, swapping in the row with the largest entry in the column to limit
    // rounding.
    for (int col = 0; col < N; ++col) {
        int pivot = col;
        for (int r = col + 1; r < N; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        std::swap(a[col], a[pivot]);
        std::swap(x[col], x[pivot]);
        for (int r = col + 1; r < N; ++r) {
            const double f = a[r][col] / a[col][col];
            for (int j = col; j < N; ++j)
                a[r][j] -= f * a[col][j];
            x[r] -= f * x[col];
        }
    }
    // Back substitution on the upper triangle left by elimination.
    for (int col = N - 1; col >= 0; --col) {
        for (int j = col + 1; j < N; ++j)
            x[col] -= a[col][j] * x[j];
        x[col] /= a[col][col];
    }
    return x;
}
} // namespace

FreeSpinChain::FreeSpinChain(const OutcomeDistribution& free, int machinepay)
{
    // One draw from each multiplier: where it moves (kept draws only, by spins
    // added: 0, 11, 16, 21) and what it wins.
    std::array<Matrix, 4> kept{};
    Vector keptWin{};
    Vector rejected{};
    const double total = static_cast<double>(free.outcomes);
    // machinepay 5 keeps a big win with chance 0.2.
    const double keepBig = 1.0 / machinepay;
    for (int from = 0; from < N; ++from) {
        for (const WinClass& c : free.classes) {
            const double p = static_cast<double>(c.count) / total;
            const int a = awardIndex(c.scatters);
            // The win is taken at the destination multiplier, and every weight is scaled by the
            // chance the payout control keeps it.
            auto add = [&](int to, double weight) {
                const std::int32_t win = c.win * FreeSpinRules::kMultipliers[to];
                const double keep = PayoutRule::isBig(win, free.lines, c.scatters) ? keepBig : 1.0;
                kept[a][from][to] += weight * keep;
                keptWin[from] += weight * keep * win;
            };
            if (c.multiplierDraw) {
                // A multiplier draw spreads the class's chance over the table by weight over
                // kDrawRange; zero-weight multipliers are skipped.
                for (int to = 0; to < N; ++to)
                    if (FreeSpinRules::kDrawWeights[to] > 0)
                        add(to, p * FreeSpinRules::kDrawWeights[to] / FreeSpinRules::kDrawRange);
            } else {
                add(from, p);
            }
        }
        double keptAll = 0;
        for (const Matrix& m : kept)
            for (double v : m[from])
                keptAll += v;
        // Whatever chance is not kept from this multiplier is the chance of a rejection.
        rejected[from] = 1.0 - keptAll;
    }

    // A rejected draw is drawn again from multiplier 1 until one is kept: P and e
    // of a whole free spin.
    std::array<Matrix, 4> move{};
    Vector spinWin{};
    const int one = multiplierIndex(1);
    // Redraws from multiplier 1 repeat until one is kept, a geometric series: a rejection chance
    // of 0.2 there gives 1 / 0.8 = 1.25.
    const double afterReject = 1.0 / (1.0 - rejected[one]);
    for (int a = 0; a < 4; ++a)
        for (int from = 0; from < N; ++from)
            for (int to = 0; to < N; ++to)
                move[a][from][to] = kept[a][from][to] + rejected[from] * afterReject * kept[a][one][to];
    for (int from = 0; from < N; ++from)
        spinWin[from] = keptWin[from] + rejected[from] * afterReject * keptWin[one];

    // Descent: the smallest solution of F = P0 + sum Pa F^a, by iteration from 0.
    Matrix f{};
    // Starting from F = 0 the iterates rise toward the smallest solution; the loop ends when no
    // entry moves by 1e-15 or after 10000 rounds.
    for (int iter = 0; iter < 10000; ++iter) {
        Matrix next = move[0];
        Matrix power = identity();
        int reached = 0;
        for (int a = 1; a < 4; ++a) {
            // reached carries over between awards, so F is multiplied 11 times for the first award
            // and only 5 more for each of the next two.
            for (; reached < kAwards[a]; ++reached)
                power = multiply(power, f);
            const Matrix term = multiply(move[a], power);
            for (int i = 0; i < N; ++i)
                for (int j = 0; j < N; ++j)
                    next[i][j] += term[i][j];
        }
        double change = 0;
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j)
                change = std::max(change, std::fabs(next[i][j] - f[i][j]));
        f = next;
        if (change < 1e-15)
            break;
    }
    descent_ = f;

    // w = e + M w and s = 1 + M s with M = sum Pa (F^0 + ... + F^(a-1)).
    Matrix m{};
    Matrix sum{};
    Matrix power = identity();
    int reached = 0;
    for (int a = 1; a < 4; ++a) {
        // sum gathers F^0 through F^(a-1) the same way: F^0..F^10 for 11 spins added, then
        // F^11..F^15 added for 16.
        for (; reached < kAwards[a]; ++reached) {
            for (int i = 0; i < N; ++i)
                for (int j = 0; j < N; ++j)
                    sum[i][j] += power[i][j];
            power = multiply(power, f);
        }
        const Matrix term = multiply(move[a], sum);
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j)
                m[i][j] += term[i][j];
    }
    // w = (I - M)^-1 e; solving with a win of 1 per spin instead counts the spins played.
    win_ = solveIdentityMinus(m, spinWin);
    Vector ones{};
    ones.fill(1.0);
    spins_ = solveIdentityMinus(m, ones);
}

double FreeSpinChain::fromStart(int spinsLeft, const Vector& perStep) const
{
    // Starts with certainty at multiplier 1; each step adds the expected per-step value, then
    // moves the distribution through F. Zero spins left give 0.
    Vector dist{};
    dist[multiplierIndex(1)] = 1.0;
    double value = 0;
    for (int j = 0; j < spinsLeft; ++j) {
        for (int i = 0; i < N; ++i)
            value += dist[i] * perStep[i];
        Vector next{};
        for (int i = 0; i < N; ++i)
            for (int k = 0; k < N; ++k)
                next[k] += dist[i] * descent_[i][k];
        dist = next;
    }
    return value;
}

double FreeSpinChain::endChance() const
{
    // The smallest row sum of F is the end chance from the least favourable start multiplier.
    double worst = 1.0;
    for (int i = 0; i < N; ++i) {
        double row = 0;
        for (double v : descent_[i])
            row += v;
        worst = std::min(worst, row);
    }
    return worst;
}

} // namespace zandor::paysheet
