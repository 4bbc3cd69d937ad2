#pragma once
// The free-spin feature's banners where the lower panel stands: "free spins
// awarded" slides in and blinks for two seconds, then "free spins remaining ="
// shows with the spins left beside it, and "free spins completed" waits with the
// take-win button at the end.
#include <cstdint>

namespace zandor {

class MainWindow;

class FreeSpinBanners {
public:
    explicit FreeSpinBanners(MainWindow& window) : w(window) {}

    // The awarded banner slides in from the left to its place, one shown frame
    // after another; timers and input wait meanwhile.
    void slideIn();
    // One tick of tmrfrees: the awarded banner blinks 200 ms on, 200 ms off, and on
    // the 20th tick gives way to the spins-left banner.
    void blinkTick();
    // spinsleft shows n (it stays hidden or shown as it is).
    void setSpinsLeft(int n);
    // spinsleft shows n and is shown.
    void showSpinsLeft(int n);
    void hideSpinsLeft();
    // The feature has ended: the completed banner takes the spins-left banner's place.
    void showCompleted();
    void hideCompletedBanner();

    // Frames of the slide, and where it starts (layout units).
    static constexpr int kSlideFrames = 36;
    static constexpr int kSlideFrom = -7000;
    static constexpr int kBlinkTicks = 20;

private:
    MainWindow& w;
};

} // namespace zandor
