// A few spins of the game engine printed to the terminal: the 5 by 3 window, the
// paying lines and the credit after each spin.
#include "core/MemorySettingsStore.h"
#include "core/SeededRandom.h"
#include "core/VirtualClock.h"
#include "engine/rules/Paylines.h"
#include "engine/rules/ReelStrips.h"
#include "game/Zandor.h"
#include "window/PlayDefaults.h"

#include <cstdio>
#include <cstdlib>

namespace {
// The symbol number indexes this 14-entry table directly, so c.symbol must lie between 0 and 13.
const char* name(const zandor::StripCell& c)
{
    static const char* names[] = {"", "Sym1", "Sym2", "Sym3", "Sym4", "Sym5", "Sym6", "Sym7",
                                  "Sym8", "Sym9", "Sym10", "WILD", "SCAT", "BELL"};
    return names[c.symbol];
}

} // namespace

int main(int argc, char** argv)
{
    using namespace zandor;
    // atoi gives 0 for an argument that is not a number, and then no spin is played; without an
    // argument, 5 spins are played.
    const int spins = argc > 1 ? std::atoi(argv[1]) : 5;
    VirtualClock clock;
    Scheduler scheduler(clock);
    SeededRandom random;
    SilentOutput sound;
    SilentDialogs dialogs;
    MemorySettingsStore store;
    NoWindowHost host;
    Modzandor mod;
    PlayDefaults::start(mod);
    // The bank is set after the defaults, so this value overwrites any credit that start may have
    // written.
    mod.bank = 500;
    Zandor game({scheduler, random, sound, dialogs, store, host}, mod);

    std::printf("Credit %s (%s), 25 lines at 1 coin\n", std::to_string(mod.bank).c_str(), "coins");
    for (int i = 1; i <= spins; ++i) {
        // A press and a release of the play button start one spin, as a click would.
        game.window.c.pplay(1).mouseDown();
        game.window.c.pplay(1).mouseUp();
        // Each scheduled task's time is written into the virtual clock before it runs. This runs
        // 3000 ms of game time at once, so the spin has settled before its state is read below.
        scheduler.runFor(3000, [&](std::int64_t t) { clock.set(t); });
        std::printf("\nSpin %d: stops", i);
        for (int r = 1; r <= 5; ++r)
            std::printf(" %d", game.window.st.StopNumber[r]);
        std::printf("\n");
        // Free spins stop on a different strip set, so the flag is passed to atStop to look up the
        // right symbols.
        const bool free = game.window.st.FreeSpinsAwarded >= 1;
        for (int row = 1; row <= 3; ++row) {
            // Reels, rows and lines are numbered from 1 in the window's state.
            for (int r = 1; r <= 5; ++r)
                std::printf(" %-6s", name(ReelStrips::atStop(r, game.window.st.StopNumber[r], row, free)));
            std::printf("\n");
        }
        for (int l = 1; l <= game.window.st.LinesPlayed; ++l)
            if (game.window.st.LineWin[l])
                std::printf("  line %d: %d in a row\n", l, game.window.st.LineWinLength[l]);
        // Only 2 or more scatters are reported, since fewer cannot pay.
        if (game.window.st.ScatterCount >= 2)
            std::printf("  %d scatters and wilds\n", game.window.st.ScatterCount);
        std::printf("  win %d  credit %s %s  [%s]\n", game.window.st.SpinWin, game.window.c.PANELBANK.text().c_str(),
                    game.window.c.Lblcredit.text().c_str(), game.window.c.LABWIN.text().c_str());
    }
    return 0;
}
