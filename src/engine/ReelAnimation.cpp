/*
 * Animates a decided outcome by moving the strip controls toward each reel's ReelStop. All five
 * reels first scroll together on reel 1's position. Then reels 2 to 5 take turns spinning on while
 * the reel before them settles, and the later reels follow along. Reel 5 settles last, and each
 * reel's stop sounds play as it settles.
 */
#include "ReelAnimation.h"

#include "features/Credits.h"
#include "window/Cells.h"
#include "window/MainWindow.h"

namespace zandor {

namespace {
constexpr int kWindow = 4050; // a pass starts this far above the stop
constexpr int kSettle = 600;  // a stopped reel settles over this many twips
constexpr int kSettleStep = 20;
} // namespace

ReelAnimation::Speed ReelAnimation::speedFor(int reelspeed)
{
    // Higher codes take larger steps: for example, code 8 moves 600 twips a step, for 7 passes,
    // with a 12 ms pause.
    if (reelspeed >= 10) return {400, 3, 15};
    if (reelspeed >= 8) return {600, 7, 12};
    if (reelspeed >= 4) return {800, 6, 7};
    if (reelspeed >= 2) return {1000, 6, 4};
    return {Cells::kTwips, 10, 2};
}

void ReelAnimation::move(int reel, int top) { w.c.strip(reel, free_).move(0, top); }

void ReelAnimation::step(bool paced)
{
    if (paced)
        w.svc.scheduler.pause(speed_.pause);
    else
        w.svc.scheduler.frame();
}

void ReelAnimation::stopSounds(int r)
{
    const auto& st = w.st;
    // No stop sounds play while free-spin mode is set.
    if (st.FreeSpinMode != 0)
        return;
    const bool scatter = st.ScatterCell[r] != 0;
    const bool special = scatter || st.WildCell[r] != 0;
    switch (r) {
    case 1:
        w.sound(scatter ? SoundId::ScatterReel1 : SoundId::ReelStop);
        break;
    case 2:
    case 3:
        w.sound(SoundId::ReelStop);
        if (special)
            w.sound(r == 2 ? SoundId::ChimeReel2 : SoundId::ChimeReel3);
        break;
    case 4:
        w.sound(SoundId::ReelStop);
        // ScatterCount was recorded for the whole outcome before the animation, so it includes
        // scatters on reels that have not yet stopped.
        if (special && st.ScatterCount >= 2)
            w.sound(SoundId::ChimeReel4);
        break;
    default:
        w.sound(SoundId::ReelStop);
        if (scatter && st.ScatterCount >= 2)
            w.sound(SoundId::ScatterReel5);
        break;
    }
}

void ReelAnimation::spin(bool free)
{
    auto& c = w.c;
    const auto& S = w.st.ReelStop;
    free_ = free;
    speed_ = speedFor(w.mod.reelspeed);
    const int t = speed_.step;

    for (int r = 1; r <= 3; ++r) {
        c.strip(r, free).show();
        c.strip(r, !free).hide();
    }
    if (!free && w.st.FreeSpinMode == 0)
        credits.refreshCredit();
    w.doEvents();

    // All reels spin together.
    for (int pass = 0; pass < 6; ++pass)
        for (int g = S[1] - kWindow; g <= S[1]; g += t) {
            for (int r = 1; r <= 5; ++r)
                move(r, g);
            step(false);
        }

    // Then each reel in turn spins on while the one before it settles.
    int base = S[1] + kSettle;
    stopSounds(1);
    for (int r = 2; r <= 5; ++r) {
        // Reels 3 to 5 are paced with the speed's pause; the shared phase and reel 2 run on plain
        // frames.
        const bool paced = r >= 3;
        int settled = 0;
        for (int pass = 0; pass < speed_.passes; ++pass)
            for (int g = S[r] - kWindow; g <= S[r]; g += t) {
                // The previous reel settles 20 twips a step until it has covered 600: from base =
                // S[r-1] + 600 down to S[r-1], in 30 steps.
                if (settled < kSettle) {
                    settled += kSettleStep;
                    move(r - 1, base - settled);
                }
                move(r, g + (r == 5 ? 2980 : (r <= 3 ? 600 : 0)));
                for (int later = r + 1; later <= 5; ++later)
                    move(later, g);
                step(paced);
            }
        base = S[r] + kSettle;
        stopSounds(r);
    }

    // Reel 5 settles over 31 steps, from 0 to 600 inclusive, and finishes on S[5].
    for (int settled = 0; settled <= kSettle; settled += kSettleStep) {
        move(5, base - settled);
        step(true);
    }
}

} // namespace zandor
