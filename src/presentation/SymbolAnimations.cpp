#include "SymbolAnimations.h"

#include "window/Cells.h"
#include "window/MainWindow.h"

namespace zandor {

namespace {
// The cell when it is one of the reel's own cells, else 0.
int cellOfReel(int reel, int cell) { return cell >= 1 && cell <= 15 && Cells::reelOf(cell) == reel ? cell : 0; }
} // namespace

int SymbolAnimations::lastBadgeFrame(int multiplier)
{
    switch (multiplier) {
    case 1:
        return 0;
    case 2:
        return 6;
    case 3:
        return 10;
    case 5:
        return 14;
    case 10:
        return 18;
    default:
        return -1;
    }
}

int SymbolAnimations::wildCell(int reel) const { return cellOfReel(reel, w.st.WildCell[reel]); }

void SymbolAnimations::wildTick()
{
    auto& st = w.st;
    const bool scatters = st.ScatterCount >= 2;
    if (scatters && st.FreeSpinsPlayed > 1)
        return;
    if (++st.WildBlinkFrame > 2)
        st.WildBlinkFrame = 1;
    for (int reel = 2; reel <= 4; ++reel) {
        const int cell = wildCell(reel);
        if (cell == 0)
            continue;
        Control& box = w.c.flasher(cell);
        if (scatters) {
            box.setPicture(kCellPictures, st.WildBlinkFrame);
            box.show();
        } else if (st.FreeSpinsAwarded < 1) {
            // Seen once the winning-line flash shows the box.
            box.setPicture(kCellPictures, st.WildBlinkFrame);
        }
    }
}

void SymbolAnimations::drawBadgedWild(int cell)
{
    Control& box = w.c.flasher(cell);
    box.show();
    box.setPicture(PictureRef{kCellPictures, w.st.WildFrame, w.st.MultiplierFrame});
}

void SymbolAnimations::freeSpinWildTick()
{
    auto& st = w.st;
    if (st.SpinWin < 1)
        return;
    const int last = lastBadgeFrame(st.FreeSpinMultiplier);
    if (last == 0)
        return;
    if (last > 0)
        st.MultiplierLastFrame = last;
    // The badge runs through the four frames of its multiplier.
    if (++st.MultiplierFrame > st.MultiplierLastFrame)
        st.MultiplierFrame = static_cast<std::int16_t>(st.MultiplierLastFrame - 3);
    if (++st.WildFrame > 2)
        st.WildFrame = 1;
    if (st.MultiplierFrame < 1)
        st.MultiplierFrame = 3;
    for (int reel = 2; reel <= 3; ++reel)
        if (const int cell = wildCell(reel))
            drawBadgedWild(cell);
    // The wild on reel 4 only when every played line won with three or more, or
    // two or more scatters show. The scan has its own index: the winning-line
    // flash keeps its current payline in LineIndex.
    for (int line = 1; line <= st.LinesPlayed && line <= 25; ++line)
        if (st.LineWinLength[line] < 3 && st.ScatterCount < 2)
            return;
    if (const int cell = wildCell(4))
        drawBadgedWild(cell);
}

void SymbolAnimations::scatterTick()
{
    auto& st = w.st;
    if (++st.AnimFrame > kScatterFrames)
        st.AnimFrame = 1;
    for (int reel = 1; reel <= 5; ++reel)
        if (const int cell = cellOfReel(reel, st.ScatterCell[reel])) {
            Control& box = w.c.flasher(cell);
            box.setPicture(kScatterPictures, st.AnimFrame);
            box.show();
        }
}

} // namespace zandor
