// Renders, at build time, the pictures the game window's first paint needs at its
// designed size, from the same SVG artwork and with the same renderer the window
// uses, into one uncompressed atlas the program carries. The window then shows
// its first complete picture without parsing or rasterising any SVG; at every
// other size it renders from the SVG as usual.
//
//   zandor-prerender OUTDIR WIDTH HEIGHT
// writes OUTDIR/first-WIDTHxHEIGHT.raw (premultiplied ARGB32 pixels, native byte
// order) and OUTDIR/first-WIDTHxHEIGHT.idx ("W H" of the atlas, then one line
// "id width height x y" per picture).
#include "AppFonts.h"
#include "ArtLibrary.h"
#include "SceneRenderer.h"
#include "ViewFit.h"
#include "core/MemorySettingsStore.h"
#include "core/SeededRandom.h"
#include "core/VirtualClock.h"
#include "game/Zandor.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <set>

int main(int argc, char** argv)
{
    using namespace zandor;
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUTDIR WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QSize surface(std::atoi(argv[2]), std::atoi(argv[3]));

    VirtualClock clock;
    Scheduler scheduler(clock);
    SeededRandom random(1);
    SilentOutput sound;
    SilentDialogs dialogs;
    MemorySettingsStore store;
    NoWindowHost host;
    Modzandor mod;
    Zandor game({scheduler, random, sound, dialogs, store, host}, mod);

    ArtLibrary art;
    AppFonts fonts;
    SceneRenderer scene(game.window.tree, art, fonts);
    const ViewFit fit(surface);
    std::vector<ArtLibrary::Want> wants = scene.missing(fit);
    std::set<std::pair<std::string, std::pair<int, int>>> seen;
    std::erase_if(wants, [&](const ArtLibrary::Want& w) {
        return !seen.insert({w.id, {w.size.width(), w.size.height()}}).second;
    });

    // Shelf packing, tallest first, rows of at most the surface's width.
    std::sort(wants.begin(), wants.end(), [](const auto& a, const auto& b) { return a.size.height() > b.size.height(); });
    const int rowWidth = std::max(surface.width(), 1024);
    struct Placed {
        const ArtLibrary::Want* want;
        QPoint at;
        const QPixmap* picture;
    };
    std::vector<Placed> placed;
    int x = 0, y = 0, rowHeight = 0, width = 0;
    for (const auto& w : wants) {
        const QPixmap* picture = art.pixmap(w.id, w.size);
        if (!picture)
            continue; // no sheet has it: the window draws nothing there either
        if (x + w.size.width() > rowWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        placed.push_back({&w, QPoint(x, y), picture});
        x += w.size.width();
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, w.size.height());
    }
    const int height = y + rowHeight;

    QImage atlas(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    atlas.fill(Qt::transparent);
    {
        QPainter p(&atlas);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const Placed& pl : placed)
            p.drawPixmap(pl.at, *pl.picture);
    }

    const QString base = out + QStringLiteral("/first-%1x%2").arg(surface.width()).arg(surface.height());
    QFile raw(base + QStringLiteral(".raw"));
    QFile index(base + QStringLiteral(".idx"));
    if (!raw.open(QIODevice::WriteOnly) || !index.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(base));
        return 1;
    }
    for (int row = 0; row < atlas.height(); ++row)
        raw.write(reinterpret_cast<const char*>(atlas.constScanLine(row)), atlas.width() * 4);
    index.write(QStringLiteral("%1 %2\n").arg(atlas.width()).arg(atlas.height()).toUtf8());
    for (const Placed& pl : placed)
        index.write(QStringLiteral("%1 %2 %3 %4 %5\n")
                        .arg(QString::fromStdString(pl.want->id))
                        .arg(pl.want->size.width())
                        .arg(pl.want->size.height())
                        .arg(pl.at.x())
                        .arg(pl.at.y())
                        .toUtf8());
    if (!raw.flush() || !index.flush())
        return 1;
    std::printf("%zu pictures in a %dx%d atlas\n", placed.size(), atlas.width(), atlas.height());
    return 0;
}
