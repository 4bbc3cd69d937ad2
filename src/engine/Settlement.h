#pragma once
// Settles a drawn outcome: computes the spin's win, takes a paid spin's bet and
// counts its statistics, applies the payout control, animates the reels, and
// settles the win (sounds, jackpot, presentation, free spins, credit, gamble).

namespace zandor {

class Zandor;

class Settlement {
public:
    explicit Settlement(Zandor& game) : z(game) {}

    // Returns false when the payout control threw the outcome away (everything it
    // changed is restored and the caller draws again); true once the outcome has
    // been animated and settled.
    bool settleSpin();

    // The payout control: true keeps the outcome. A big outcome (more than twice
    // the total bet, or three or more scatters and wilds) is kept only when a draw
    // from 1 to machinepay gives 1.
    bool keepOutcome();

private:
    void settlePaid();
    void markReel3Bell();

    Zandor& z;
};

} // namespace zandor
