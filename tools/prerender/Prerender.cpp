// Renders, at build time, the pictures the game window's first paint needs at its
// designed size, and every reel symbol a spin brings at that size, from the same
// SVG artwork and with the same renderer the window uses, into one uncompressed
// atlas the program carries. The window then shows its first complete picture,
// and spins, without parsing or rasterising any SVG; at every other size it
// renders from the SVG as usual.
//
//   zandor-prerender OUTDIR WIDTH HEIGHT
// writes OUTDIR/first-WIDTHxHEIGHT.raw (premultiplied ARGB32 pixels, native byte
// order, each picture's rows one after the other, so that a picture is used
// where it lies and shown pictures touch no page of the others) and
// OUTDIR/first-WIDTHxHEIGHT.idx (one line "id width height offset opaque" per
// picture: the byte offset of its first row, and 1 when every pixel is opaque).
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
    for (const ArtLibrary::Want& w : SceneRenderer::reelSymbols(fit))
        wants.push_back(w);
    std::set<std::pair<std::string, std::pair<int, int>>> seen;
    std::erase_if(wants, [&](const ArtLibrary::Want& w) {
        return !seen.insert({w.id, {w.size.width(), w.size.height()}}).second;
    });

    const QString base = out + QStringLiteral("/first-%1x%2").arg(surface.width()).arg(surface.height());
    QFile raw(base + QStringLiteral(".raw"));
    QFile index(base + QStringLiteral(".idx"));
    if (!raw.open(QIODevice::WriteOnly) || !index.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(base));
        return 1;
    }
    qint64 offset = 0;
    std::size_t count = 0;
    for (const auto& w : wants) {
        const QPixmap* picture = art.pixmap(w.id, w.size);
        if (!picture)
            continue; // no sheet has it: the window draws nothing there either
        const QImage image = picture->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        bool opaque = true;
        for (int row = 0; row < image.height() && opaque; ++row) {
            const auto* px = reinterpret_cast<const QRgb*>(image.constScanLine(row));
            opaque = std::all_of(px, px + image.width(), [](QRgb p) { return qAlpha(p) == 255; });
        }
        for (int row = 0; row < image.height(); ++row)
            raw.write(reinterpret_cast<const char*>(image.constScanLine(row)), qint64(image.width()) * 4);
        index.write(QStringLiteral("%1 %2 %3 %4 %5\n")
                        .arg(QString::fromStdString(w.id))
                        .arg(image.width())
                        .arg(image.height())
                        .arg(offset)
                        .arg(opaque ? 1 : 0)
                        .toUtf8());
        offset += qint64(image.width()) * image.height() * 4;
        ++count;
    }
    if (!raw.flush() || !index.flush())
        return 1;
    std::printf("%zu pictures, %lld bytes\n", count, static_cast<long long>(offset));
    return 0;
}
