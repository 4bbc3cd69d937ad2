#pragma once
// The payline viewer: the reels and the panel go, every marker wakes up, and the
// player sees any payline whole by moving the pointer over its marker; the large
// button under the reels brings the game back with its winning-line flash going
// on where it stopped. Hovering marker 26 draws payline 1 in the game view too,
// where it is seen between and beside the reels.
#include "core/SoundId.h"

namespace zandor {

class MainWindow;

class PaylineViewer {
public:
    explicit PaylineViewer(MainWindow& window) : w(window) {}

    static constexpr SoundId kOpenSound = SoundId::ScreenOpens;

    // Click of viewpaylines.
    void open();
    // Click of Btnreturn2game.
    void close();
    // MouseMove of lin(marker): draws the payline of that marker (26 is payline 1).
    void hoverMarker(int marker);

    bool isOpen() const { return open_; }
    // The viewer hides a take-win button that waits for a feature total; it
    // waits no less while the viewer is open.
    bool holdsTakeWin() const { return open_ && collectWaiting_; }

private:
    void hideLines();
    void hideCells();

    MainWindow& w;
    bool open_ = false;
    // The take-win button was waiting for a free-spin total to be collected when
    // the viewer opened; it waits again once the viewer closes.
    bool collectWaiting_ = false;
};

} // namespace zandor
