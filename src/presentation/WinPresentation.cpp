/*
 * Resets all 15 cell boxes over the reels: each gets its row's blank panel, picture 19 to 21, and
 * is hidden.
 */
#include "WinPresentation.h"

#include "window/Cells.h"
#include "window/MainWindow.h"

namespace zandor {

void WinPresentation::blankCells()
{
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 1; row <= 3; ++row) {
            Control& box = w.c.flasher(Cells::number(reel, row));
            box.setPicture("ImageList2", 18 + row);
            box.hide();
        }
}

} // namespace zandor
