/*
 * Produces the samples the fairness tests check: reel stops through the outcome recorder's own
 * draw, and gamble cards by pressing the double button and the red guess on a headless game built
 * with silent services and an in-memory store. Both take every draw from the caller's
 * RandomSource, so calling one after the other on the same generator continues a single stream.
 */
#include "DrawSamples.h"

#include "core/MemorySettingsStore.h"
#include "core/VirtualClock.h"
#include "engine/rules/OutcomeRecorder.h"
#include "game/Zandor.h"
#include "window/PlayDefaults.h"

#include <memory>

namespace zandor::fairness {

DrawSamples::Stops DrawSamples::reelStops(RandomSource& random, long outcomes)
{
    Stops out;
    for (int r = 1; r <= 5; ++r)
        out.byReel[r].reserve(outcomes);
    out.inOrder.reserve(5 * outcomes);
    WindowState st;
    // Each outcome starts from a reset window state and gives five stops, one per reel, each added
    // both to its reel's list and to the list kept in draw order.
    for (long i = 0; i < outcomes; ++i) {
        OutcomeRecorder::reset(st);
        OutcomeRecorder::drawOutcome(st, random);
        for (int r = 1; r <= 5; ++r) {
            out.byReel[r].push_back(st.StopNumber[r]);
            out.inOrder.push_back(st.StopNumber[r]);
        }
    }
    return out;
}

std::vector<int> DrawSamples::cards(RandomSource& random, long count)
{
    VirtualClock clock;
    Scheduler scheduler{clock};
    SilentOutput sound;
    SilentDialogs dialogs;
    MemorySettingsStore store;
    NoWindowHost host;
    Modzandor mod;
    PlayDefaults::start(mod);
    auto game = std::make_unique<Zandor>(Services{scheduler, random, sound, dialogs, store, host}, mod);
    MainWindow& w = game->window;
    std::vector<int> cards;
    cards.reserve(count);
    for (long i = 0; i < count; ++i) {
        w.st.SpinWin = 1;
        mod.bank = 1000;
        w.c.doublebutton.show();
        w.c.doublebutton.setEnabled(true);
        w.c.doublebutton.mouseDown();
        w.c.gamble.betred.click();
        cards.push_back(w.st.GambleCardImage[1] - 5); // the red guess keeps its card's suit icon here
        if (w.c.gamble.pandouble.visible())
            w.c.gamble.cancelbet.click();
    }
    return cards;
}

} // namespace zandor::fairness
