#pragma once
// The free-spin feature as a Markov chain over the multiplier (1, 2, 3, 5, 10)
// and the spins left.
//
// One free spin from multiplier u: an outcome of the free strips is drawn; if it
// draws a multiplier, u' is drawn from the multiplier table, else u' = u; it wins
// its SpinWin times u'. The payout control keeps it when small (win times u' at
// most twice the total bet and fewer than three scatters and wilds) and a big one
// with chance 1 in machinepay; a rejected spin is voided, the multiplier goes back
// to 1 and the spin is drawn again from there. A kept spin with three or more
// scatters and wilds adds 11, 16 or 21 spins. The feature ends when no spin is left.
//
// Spins left only fall by one at a time, so getting from n spins left to n - 1 is
// the same problem whatever n is: its end multiplier distribution F and its
// expected win w (per start multiplier) solve F = P0 + sum_a Pa F^a and
// w = e + sum_a Pa (F^0 + ... + F^(a-1)) w, where Pa moves the multiplier in a spin
// that adds a spins and e is a spin's expected win. A feature with n spins left
// from multiplier 1 is worth the first entry of (F^0 + ... + F^(n-1)) w.
#include "OutcomeDistribution.h"

#include <array>

namespace zandor::paysheet {


class FreeSpinChain {
public:
    static constexpr int kStates = 5;
    using Vector = std::array<double, kStates>;
    using Matrix = std::array<Vector, kStates>;

    // free: the free strips' outcomes at the feature's line setting.
    FreeSpinChain(const OutcomeDistribution& free, int machinepay);

    // Expected win of `spinsLeft` free spins from multiplier 1, in coins per coin
    // bet per line, and the expected number of free spins played.
    double expectedWin(int spinsLeft) const { return fromStart(spinsLeft, win_); }
    double expectedSpins(int spinsLeft) const { return fromStart(spinsLeft, spins_); }
    // Chance that the spins left ever fall by one (1 up to rounding: the feature ends).
    double endChance() const;

private:
    double fromStart(int spinsLeft, const Vector& perStep) const;

    Matrix descent_{};
    Vector win_{}, spins_{};
};

} // namespace zandor::paysheet
