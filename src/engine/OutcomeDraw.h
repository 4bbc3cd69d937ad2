#pragma once
// Decides the result of a spin: resets the last spin's presentation, draws a stop
// for each reel, records the outcome and hands it to the settlement, drawing
// again for as long as the payout control throws outcomes away.

namespace zandor {

class MainWindow;
class Settlement;
class WinPresentation;

class OutcomeDraw {
public:
    OutcomeDraw(MainWindow& window, Settlement& settle, WinPresentation& presentation)
        : w(window), settle(settle), presentation(presentation)
    {
    }

    void drawOutcome();

private:
    void resetPresentation();
    void drawReels();

    MainWindow& w;
    Settlement& settle;
    WinPresentation& presentation;
};

} // namespace zandor
