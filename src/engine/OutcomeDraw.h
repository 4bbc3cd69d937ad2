#pragma once
// Decides the result of a spin: resets the last spin's presentation, draws a stop
// for each reel, records the outcome and hands it to the settlement, drawing
// again for as long as the payout control throws outcomes away.

namespace zandor {

class Zandor;

class OutcomeDraw {
public:
    explicit OutcomeDraw(Zandor& game) : z(game) {}

    void drawOutcome();

private:
    void resetPresentation();
    void drawReels();

    Zandor& z;
};

} // namespace zandor
