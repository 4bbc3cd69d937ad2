/*
 * Uses the pixmaps rendered ahead only at pixel ratio 1, and only when every size in kSizes comes
 * back. Otherwise the icon is the SVG file.
 */
#include "WindowIcon.h"

#include "ArtLibrary.h"

namespace zandor {

QIcon WindowIcon::make(ArtLibrary& art, double devicePixelRatio)
{
    if (devicePixelRatio == 1) {
        QIcon icon;
        for (const int size : kSizes)
            if (const QPixmap* ahead = art.pixmap(kId, QSize(size, size)))
                icon.addPixmap(*ahead);
        if (icon.availableSizes().size() == int(kSizes.size()))
            return icon;
    }
    return QIcon(file());
}

} // namespace zandor
