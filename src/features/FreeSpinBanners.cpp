/*
 * Drives the free-spin banners through the window's controls and state. slideIn moves the awarded
 * banner onto its place in eased frames, and blinkTick toggles it on each timer tick. After
 * kBlinkTicks ticks, blinkTick hides it and shows the spins-left banner. BannerTicks and
 * BannerPhase live in the window's state and go back to 0 when the blink ends.
 */
#include "FreeSpinBanners.h"

#include "core/Checked.h"
#include "window/MainWindow.h"

#include <string>

namespace zandor {

void FreeSpinBanners::slideIn()
{
    Control& banner = w.c.ctlfrees1;
    const int to = 1600, top = 7400;
    banner.move(kSlideFrom, top);
    banner.show();
    // Eased out: fast at first, settling onto its place.
    for (int f = 1; f <= kSlideFrames; ++f) {
        const double t = static_cast<double>(f) / kSlideFrames;
        // Cubic ease-out: at t = 0.5, eased = 0.875, so halfway through the frames the banner sits
        // at -7000 + 8600 × 0.875 = 525 of its path to 1600.
        const double eased = 1 - (1 - t) * (1 - t) * (1 - t);
        banner.move(kSlideFrom + static_cast<int>((to - kSlideFrom) * eased + 0.5), top);
        w.svc.scheduler.frame();
    }
    // Pins the banner on 1600 whatever the rounding of the last frame gave.
    banner.move(to, top);
}

void FreeSpinBanners::blinkTick()
{
    auto& st = w.st;
    auto& c = w.c;
    add(st.BannerTicks, 1);
    add(st.BannerPhase, 1);
    // The phase cycles 0 to 3 and the banner shows only in phases 2 and 3, so it is on for two
    // ticks and off for two.
    if (st.BannerPhase == 4)
        st.BannerPhase = 0;
    if (st.BannerTicks == kBlinkTicks) {
        w.t.tmrfrees.stop();
        c.ctlfrees1.hide();
        st.BannerTicks = 0;
        st.BannerPhase = 0;
        c.ctrlfreesleft1.show();
        showSpinsLeft(st.FreeSpinsAwarded - st.FreeSpinsPlayed);
    }
    // After the end branch the phase is 0, so this leaves the awarded banner hidden.
    c.ctlfrees1.setVisible(st.BannerPhase == 2 || st.BannerPhase == 3);
}

void FreeSpinBanners::setSpinsLeft(int n) { w.c.spinsleft.setText(std::to_string(n)); }

void FreeSpinBanners::showSpinsLeft(int n)
{
    setSpinsLeft(n);
    w.c.spinsleft.show();
}

void FreeSpinBanners::hideSpinsLeft() { w.c.spinsleft.hide(); }

void FreeSpinBanners::showCompleted()
{
    w.c.ctrlfreesleft1.hide();
    w.c.freespinscompleted1.show();
    w.c.spinsleft.hide();
}

void FreeSpinBanners::hideCompletedBanner() { w.c.freespinscompleted1.hide(); }

} // namespace zandor
