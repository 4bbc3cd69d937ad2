#include "WinPresentation.h"

#include "engine/Paylines.h"
#include "game/Zandor.h"

namespace zandor {

void WinPresentation::blankCells()
{
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 1; row <= 3; ++row) {
            Control& box = z.c.flasher(Paylines::cellNumber(reel, row));
            box.setPicture("ImageList2", 18 + row);
            box.hide();
        }
}

} // namespace zandor
