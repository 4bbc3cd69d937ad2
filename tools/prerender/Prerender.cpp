// Renders, at build time, the pictures the game window's first paint needs at its
// designed size, every reel symbol a spin brings at that size, and every picture
// a win, the payline viewer, the free spins and the mystery jackpot show (a game
// played on a virtual clock with chosen outcomes, its scene looked at every 20
// ms), from the same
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
#include "WindowIcon.h"
#include "core/MemorySettingsStore.h"
#include "core/ChosenRandom.h"
#include "core/SeededRandom.h"
#include "core/VirtualClock.h"
#include "game/Zandor.h"
#include "window/PlayDefaults.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <set>

namespace {
using namespace zandor;

// A game played with chosen outcomes; look() is called every 20 ms of its clock.
struct Played {
    explicit Played(std::function<void(MainWindow&)> look) : look_(std::move(look))
    {
        PlayDefaults::start(mod);
        game = std::make_unique<Zandor>(Services{scheduler, random, sound, dialogs, store, host}, mod);
        game->lifecycle.load();
        w().c.notes.mouseDown();
        w().c.notes.mouseUp();
    }
    MainWindow& w() { return game->window; }
    void runUntil(const std::function<bool()>& done, std::int64_t most = 60000)
    {
        for (std::int64_t t = 0; t < most && !done(); t += 20) {
            scheduler.runFor(20, [this](std::int64_t at) { clock.set(at); });
            look_(w());
        }
    }
    void run(std::int64_t ms) { runUntil([] { return false; }, ms); }
    void bet()
    {
        w().c.pplay(1).mouseDown();
        w().c.pplay(1).mouseUp();
        look_(w());
    }

    VirtualClock clock;
    Scheduler scheduler{clock};
    ChosenRandom random;
    SilentOutput sound;
    SilentDialogs dialogs;
    MemorySettingsStore store;
    NoWindowHost host;
    Modzandor mod;
    std::unique_ptr<Zandor> game;

private:
    std::function<void(MainWindow&)> look_;
};

// A win on seven lines with a wild, its flash; the payline viewer; free spins won
// by three scatters, played to the end; a mystery jackpot's bells, ball and tier.
void play(Played& p)
{
    p.random.outcome({2, 1, 20, 1, 1});
    p.bet();
    p.run(6000);
    p.game->viewer.open();
    for (int line = 1; line <= 25; ++line)
        p.w().c.lin(line).mouseMove();
    p.w().c.Btnreturn2game.click();
    p.run(1000);
    p.random.outcome({1, 1, 1, 1, 7});
    p.bet();
    p.random.chosen.insert(p.random.chosen.end(), {1, 1, 2, 12, 1, 1, 6, 1});
    p.runUntil([&] { return p.w().c.takewin.visible(); }, 200000);
    p.w().c.takewin.click();
    p.run(2000);
    p.random.outcome({6, 14, 4, 1, 1}, 1);
    p.random.chosen.insert(p.random.chosen.end(), {3, 4});
    p.bet();
    p.runUntil([&] { return !p.game->jackpots.running() && !p.w().t.tmrshowjackpot.enabled(); }, 120000);
    p.run(2000);
}
} // namespace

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
    {
        std::unique_ptr<SceneRenderer> shown;
        std::set<std::pair<std::string, std::pair<int, int>>> noted;
        Played played([&](MainWindow& window) {
            if (!shown)
                shown = std::make_unique<SceneRenderer>(window.tree, art, fonts);
            for (const ArtLibrary::Want& w : shown->missing(fit))
                if (noted.insert({w.id, {w.size.width(), w.size.height()}}).second)
                    wants.push_back(w);
        });
        play(played);
    }
    // The other frames of the animations shown: pictures named stem_1, stem_2, ...
    // all shown at one size are frames of one list, and the outcomes played do
    // not bring every frame of every symbol.
    std::map<std::string, std::set<std::pair<int, int>>> sizes;
    const auto stemOf = [](const std::string& id) {
        const auto cut = id.find_last_of('_');
        return cut != std::string::npos && cut + 1 < id.size() &&
                       std::all_of(id.begin() + long(cut) + 1, id.end(), [](char c) { return c >= '0' && c <= '9'; })
                   ? id.substr(0, cut)
                   : std::string();
    };
    for (const ArtLibrary::Want& w : wants)
        if (const std::string stem = stemOf(w.id); !stem.empty())
            sizes[stem].insert({w.size.width(), w.size.height()});
    for (const auto& [stem, shown] : sizes) {
        if (shown.size() != 1)
            continue;
        const QSize size(shown.begin()->first, shown.begin()->second);
        for (int n = 1; !art.naturalSize(stem + "_" + std::to_string(n)).isEmpty(); ++n)
            wants.push_back({stem + "_" + std::to_string(n), size, fit.scale()});
    }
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
    // The pictures, and the window's icon at the sizes the window system is given.
    std::vector<std::pair<QString, QImage>> pictures;
    for (const auto& w : wants)
        if (const QPixmap* picture = art.pixmap(w.id, w.size)) // none: the window draws nothing there either
            pictures.emplace_back(QString::fromStdString(w.id), picture->toImage());
    const QIcon icon(WindowIcon::file());
    for (const int size : WindowIcon::kSizes)
        pictures.emplace_back(QString::fromLatin1(WindowIcon::kId), icon.pixmap(QSize(size, size)).toImage());
    for (const auto& [id, picture] : pictures) {
        const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        bool opaque = true;
        for (int row = 0; row < image.height() && opaque; ++row) {
            const auto* px = reinterpret_cast<const QRgb*>(image.constScanLine(row));
            opaque = std::all_of(px, px + image.width(), [](QRgb p) { return qAlpha(p) == 255; });
        }
        for (int row = 0; row < image.height(); ++row)
            raw.write(reinterpret_cast<const char*>(image.constScanLine(row)), qint64(image.width()) * 4);
        index.write(QStringLiteral("%1 %2 %3 %4 %5\n")
                        .arg(id)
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
