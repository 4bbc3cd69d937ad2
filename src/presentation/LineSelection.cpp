#include "LineSelection.h"

#include "window/MainWindow.h"

#include <algorithm>

namespace zandor {

namespace {
constexpr int kMarkerPictures = 25; // linepics n: payline n played; n + 25: not played
}

int LineSelection::linesForButton(int index)
{
    constexpr int lines[6] = {0, 1, 5, 10, 15, 25};
    return index >= 1 && index <= 5 ? lines[index] : 0;
}

void LineSelection::press(int index)
{
    if (const int lines = linesForButton(index))
        w.st.LinesPlayed = static_cast<std::int16_t>(lines);
    if (w.c.payline.has(index))
        w.c.payline(index).hide();
    showMarkers();
    // The flash phase serves as the loop index here, as in the other marker and
    // cell loops; the flash cycle's next tick is then an off-phase tick.
    auto& i = w.mod.FlashPhase;
    for (i = 1; i <= 15; ++i)
        w.c.flasher(i).hide();
}

void LineSelection::release(int index)
{
    if (w.c.payline.has(index))
        w.c.payline(index).show();
}

void LineSelection::showMarkers()
{
    auto& c = w.c;
    auto& i = w.mod.FlashPhase;
    for (i = 1; i <= kMarkerPictures; ++i)
        c.lin(i).setPicture("linepics", i);
    c.lin(26).setPicture("linepics", 1);
    for (i = static_cast<std::int16_t>(std::max(1, w.st.LinesPlayed + 1)); i <= kMarkerPictures; ++i)
        c.lin(i).setPicture("linepics", i + kMarkerPictures);
}

} // namespace zandor
