/*
 * Switches the main window between the game view and the payline viewer, and draws one payline
 * when a marker is hovered. open stops the flash, autospin and scatter timers, hides the reels,
 * their pictures, the cell boxes and the free-spin panel, and enables every marker. close undoes
 * this, restarting autospin only when autoplay is on. open_ and collectWaiting_ carry the take-win
 * button's state from open to close.
 */
#include "PaylineViewer.h"

#include "PaylineDrawing.h"
#include "window/MainWindow.h"

namespace zandor {

void PaylineViewer::hideLines()
{
    w.c.Lineflash.each([](Control& l) { l.hide(); });
}

void PaylineViewer::hideCells()
{
    w.c.flasher.each([](Control& b) { b.hide(); });
}

void PaylineViewer::open()
{
    auto& c = w.c;
    auto& t = w.t;
    w.sound(kOpenSound);
    // A finished free-spin feature may be waiting for its total to be taken; the
    // button comes back with the game.
    if (!open_)
        collectWaiting_ = c.takewin.visible();
    open_ = true;
    c.takewin.hide();
    t.tmrlineflash.stop();
    t.tmrautospin.stop();
    hideLines();
    w.doEvents();
    c.panfreespin.hide();
    for (int r = 1; r <= 5; ++r)
        c.reel[r]->hide();
    for (int r = 1; r <= 5; ++r)
        c.Picture[r]->hide();
    c.lin.each([](Control& m) {
        m.setEnabled(true);
        m.show();
    });
    w.doEvents();
    t.tmrlineflash.stop();
    t.Timerscatters.stop();
    hideCells();
    w.keyPreview = false;
    c.Btnreturn2game.show();
    w.doEvents();
}

void PaylineViewer::close()
{
    auto& c = w.c;
    auto& t = w.t;
    t.tmrlineflash.start();
    if (w.can.autoplayOn())
        t.tmrautospin.start();
    hideLines();
    for (int r = 1; r <= 5; ++r)
        c.reel[r]->show();
    for (int r = 1; r <= 5; ++r)
        c.Picture[r]->show();
    hideCells();
    c.panfreespin.show();
    w.keyPreview = true;
    c.Btnreturn2game.hide();
    // Markers 1 to 25 are disabled again; marker 26 is only shown and keeps its enabled state.
    for (int n = 1; n <= 25; ++n) {
        c.lin(n).setEnabled(false);
        c.lin(n).show();
    }
    c.lin(26).show();
    // The button returns only when this close follows an open that found it waiting; clearing both
    // flags means a close with no open shows nothing.
    if (open_ && collectWaiting_)
        c.takewin.show();
    open_ = false;
    collectWaiting_ = false;
}

void PaylineViewer::hoverMarker(int marker)
{
    // Any other marker number outside 1..25 draws nothing.
    const int line = marker == 26 ? 1 : marker;
    if (line < 1 || line > PaylineDrawing::kLines)
        return;
    const int count = PaylineDrawing::placeSegments(w.c.Lineflash, line, true);
    // Hides the lines past this payline's segments so the tail of the payline drawn before is not
    // left showing; with 4 segments, Lineflash 5 and 6 are hidden where they exist.
    for (int k = count + 1; k <= PaylineDrawing::kMaxSegments && w.c.Lineflash.has(k); ++k)
        w.c.Lineflash(k).hide();
}

} // namespace zandor
