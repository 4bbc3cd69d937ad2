// scenes — compose the feature screens from the sprite sheets with QSvgRenderer, to judge
// the feature art in place: free spins, the jackpot trigger and board, the gamble, the
// open menu, the pay table and the about window.
//
// Usage: scenes <assets/art dir> <outdir> [scale]   (writes <outdir>/scene-*@<scale>x.png)
// Build: g++ -std=c++20 -fPIC scenes.cpp -o scenes $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
//
// Only for looking at the art: places follow the window layout (layout units of the main
// window are 800/12300 px wide and 1/15 px high; places inside picture boxes are in twips),
// and the pay figures are taken from the game's pay table.
#include "../../src/engine/rules/PayTable.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Every SVG sheet in the art directory, kept in file-name order for the whole run.
std::vector<std::unique_ptr<QSvgRenderer>> sheets;
// Set by each Canvas on construction. draw, text and cell all paint through it, so a Canvas must
// exist before any of them is called.
QPainter* painter = nullptr;

void loadSheets(const QString& dir)
{
    // Sorted by name, so when two sheets hold the same id, owner() always picks the one whose file
    // name sorts first.
    for (const QString& name : QDir(dir).entryList({"*.svg"}, QDir::Files, QDir::Name))
        sheets.push_back(std::make_unique<QSvgRenderer>(dir + "/" + name));
}

// Returns the first sheet that has the element, or null after printing its id, so callers can skip
// a missing piece.
QSvgRenderer* owner(const QString& id)
{
    for (auto& s : sheets)
        if (s->elementExists(id)) return s.get();
    std::printf("missing %s\n", qPrintable(id));
    return nullptr;
}

// The element's own size, or an empty size when no sheet has it.
QSizeF natural(const QString& id)
{
    QSvgRenderer* r = owner(id);
    return r ? r->boundsOnElement(id).size() : QSizeF();
}

void draw(const QString& id, double x, double y, double w = 0, double h = 0)
{
    QSvgRenderer* r = owner(id);
    if (!r) return;
    // A width or height of 0 or less falls back to the element's own size. draw(id, x, y)
    // therefore places it unscaled, and either side may be given alone.
    const QSizeF n = r->boundsOnElement(id).size();
    r->render(painter, id, QRectF(x, y, w > 0 ? w : n.width(), h > 0 ? h : n.height()));
}

// 12300 layout units span the 800-px width: lx(12300) = 800 and lx(3600) ≈ 234.1.
double lx(double units) { return units * 800.0 / 12300.0; }
// 15 twips to the pixel, so tw(960) = 64.
double tw(double twips) { return twips / 15.0; }

void text(const QRectF& r, const QString& s, int px, QColor c, int flags = Qt::AlignCenter,
          const char* family = "Liberation Sans")
{
    QFont f(family);
    // Sized in pixels, so text scales with the painter like the art; every text is bold.
    f.setPixelSize(px);
    f.setBold(true);
    painter->setFont(f);
    painter->setPen(c);
    painter->drawText(r, flags, s);
}

const int kReels[5] = {69, 198, 328, 459, 591};

// The base game: background, reels with a grid of symbols, markers, read-outs.
void base(const char* grid[5][3], bool panel = true)
{
    draw("background", 0, 0, 800, 600);
    for (int c = 0; c < 5; ++c) {
        draw("reelwindow", kReels[c], 68, 122, 375);
        for (int r = 0; r < 3; ++r) draw(grid[c][r], kReels[c], 68 + r * 125, 122, 125);
    }
    for (int i = 0; i < 25; ++i) {
        const bool left = i < 13;
        const int row = left ? i : i - 13;
        // Here the markers are linepics_1 to linepics_25, in order.
        draw(QStringLiteral("linepics_%1").arg(i + 1), left ? 8 : 726, 70 + row * 28.5, 52, 27);
    }
    draw("Image2", 2, 1, 62, 62);
    draw("btnopenmenu", 736, 0, 64, 65);
    text(QRectF(157, 8, 143, 20), "1,250.00", 17, QColor("#ffe46a"));
    text(QRectF(205, 36, 95, 20), "20,000.00", 16, QColor("#ffe46a"));
    text(QRectF(430, 36, 100, 20), "2,000.00", 16, QColor("#ffe46a"));
    text(QRectF(653, 36, 80, 20), "20.00", 16, QColor("#ffe46a"));
    // Scenes that put their own art on the lower deck pass false and leave the panel out.
    if (panel) draw("panel", 0, 464, 800, 136);
}

// A cell box over reel c (0..4), row r (0..2), clipped to the reel window as in the game.
void cell(int c, int r, const QString& id, const QString& overlay = QString())
{
    // Saving and restoring keeps the clip from reaching later draws. The clip trims each 125-px
    // cell to the 122-px reel window, cutting 3 px on the right.
    painter->save();
    painter->setClipRect(QRectF(kReels[c], 68, 122, 375));
    draw(id, kReels[c], 68 + r * 125, 125, 125);
    // The overlay goes in the same rectangle, over the cell.
    if (!overlay.isEmpty()) draw(overlay, kReels[c], 68 + r * 125, 125, 125);
    painter->restore();
}

// Owns one scene's image and painter and points the shared painter at its own, so each scene block
// makes a fresh Canvas before drawing.
struct Canvas {
    QImage img;
    std::unique_ptr<QPainter> p;
    // The image is scaled by s, while the painter's scale keeps all coordinates in 1x units.
    Canvas(int w, int h, double s) : img(QSize(w, h) * s, QImage::Format_ARGB32_Premultiplied)
    {
        img.fill(QColor("#20182e"));
        p = std::make_unique<QPainter>(&img);
        p->setRenderHint(QPainter::Antialiasing);
        p->setRenderHint(QPainter::TextAntialiasing);
        p->scale(s, s);
        painter = p.get();
    }
    void save(const QString& file)
    {
        // Painting is ended first so the saved file holds every draw.
        p->end();
        img.save(file);
    }
};

// Indexed reel by reel, top row first. The three scatters sit at reel 1 row 2, reel 3 row 3 and
// reel 5 row 1, the cells the free-spins scene animates.
const char* kGrid[5][3] = {{"symbol_8", "scatter", "symbol_3"},
                           {"symbol_4", "wild", "symbol_1"},
                           {"symbol_6", "symbol_10", "scatter"},
                           {"symbol_7", "symbol_2", "symbol_9"},
                           {"scatter", "symbol_6", "symbol_5"}};
// Its three bells sit at reel 1 row 2, reel 2 row 3 and reel 3 row 1, the cells the trigger scene
// replaces.
const char* kBells[5][3] = {{"symbol_8", "bell", "symbol_3"},
                            {"symbol_4", "symbol_1", "bell"},
                            {"bell", "symbol_10", "symbol_5"},
                            {"symbol_7", "symbol_2", "symbol_9"},
                            {"symbol_9", "symbol_6", "symbol_5"}};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: scenes artdir outdir [scale]\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const double s = argc > 3 ? std::atof(argv[3]) : 1.0;
    // The scale goes into each file name: s = 1 gives "@1x.png" and s = 1.5 gives "@1.5x.png".
    const QString tag = QStringLiteral("@%1x.png").arg(s);
    loadSheets(dir);
    QFontDatabase::addApplicationFont(dir + "/../fonts/LiberationSans-Bold.ttf");
    QFontDatabase::addApplicationFont(dir + "/../fonts/LiberationSerif-Bold.ttf");
    QFontDatabase::addApplicationFont(dir + "/../fonts/LeagueSpartan-Black.otf");

    { // free spins: scatters animating, a badged wild, the spins-left banner
        Canvas c(800, 600, s);
        base(kGrid, false);
        cell(0, 1, "ImageList1_3");
        cell(2, 2, "ImageList1_3");
        cell(4, 0, "ImageList1_3");
        cell(1, 1, "ImageList2_2", "ImageList2_9");
        // Banner at lx(360) ≈ 23.4, tw(7400) ≈ 493.3, over the place of the control panel.
        draw("ctrlfreesleft", lx(360), tw(7400), lx(8535), tw(1200));
        text(QRectF(lx(9000), tw(7785) - 8, 60, 50), "10", 37, QColor("#ffff00"), Qt::AlignLeft | Qt::AlignTop,
             "League Spartan");
        c.save(out + "/scene-freespins" + tag);
    }
    { // the three banners, each on the lower deck where the control panel was
        // Three strips, each 140 px high; each shows 136 px of the lower deck with a 4-px gap
        // below.
        Canvas c(800, 3 * 140, s);
        for (int i = 0; i < 3; ++i) {
            painter->save();
            painter->setClipRect(QRectF(0, i * 140, 800, 136));
            // Shifts the background so its lower deck (y 464 to 600) lands in strip i. For i = 1
            // the shift is 140 − 464 = −324, so y 464 maps to 140.
            painter->translate(0, i * 140 - 464);
            draw("background", 0, 0, 800, 600);
            if (i == 0) draw("ctlfrees", lx(1600), tw(7400), lx(7095), tw(975));
            if (i == 1) {
                draw("ctrlfreesleft", lx(360), tw(7400), lx(8535), tw(1200));
                text(QRectF(lx(9000), tw(7785) - 8, 60, 50), "7", 37, QColor("#ffff00"), Qt::AlignLeft | Qt::AlignTop,
                     "League Spartan");
            }
            if (i == 2) {
                draw("freespinscompleted", lx(500), tw(7400), lx(8655), tw(1095));
                draw("takewin", lx(9942), tw(7440), lx(1575), tw(735));
            }
            painter->restore();
        }
        c.save(out + "/scene-banners" + tag);
    }
    { // jackpot trigger: the bells swing, the reel-3 coin shows its face
        Canvas c(800, 600, s);
        base(kBells, false);
        cell(0, 1, "morphing_4");
        cell(1, 2, "morphing_3");
        cell(2, 0, "morphing_1");
        c.save(out + "/scene-trigger" + tag);
    }
    { // jackpot board: ball on a station, the won tier shown
        Canvas c(800, 600, s);
        base(kBells, false);
        // fy is the same as tw(980), about 65.3 px.
        const double fx = lx(974), fy = 980 / 15.0;
        draw("jackpotframe", fx, fy, lx(10095), 5790 / 15.0);
        painter->save();
        // The ball is drawn tw(−120) = 8 px above the frame top, and this clip cuts it at the
        // frame's edge.
        painter->setClipRect(QRectF(fx, fy, lx(10095), 5790 / 15.0));
        draw("jackpotball2", fx + tw(5050), fy + tw(-120));
        painter->restore();
        draw("jackpotwin_10", fx + tw(1800), fy + tw(2600));
        c.save(out + "/scene-jackpot" + tag);
    }
    { // gamble: a card being revealed, history, a won guess
        Canvas c(800, 600, s);
        base(kGrid);
        // The panel's corner is at lx(3600) ≈ 234.1, tw(960) = 64. Every gamble piece below is
        // offset from it in twips.
        const double px = lx(3600), py = tw(960);
        draw("pandouble", px, py, lx(4080), tw(5880));
        text(QRectF(px, py + tw(45), lx(4080), 26), "At Risk  200", 24, QColor("#ffe46a"), Qt::AlignHCenter,
             "Liberation Serif");
        text(QRectF(px + tw(240), py + tw(525), 240, 16), "Suit Win = 800", 16, Qt::white, Qt::AlignLeft,
             "Liberation Serif");
        text(QRectF(px + tw(240), py + tw(750), 240, 16), "Black/Red Win = 400", 16, Qt::white, Qt::AlignLeft,
             "Liberation Serif");
        // Two card images share one rectangle; the second is painted over the first.
        draw("imagelistcards_3", px + tw(1080), py + tw(1080), tw(1560), tw(2355));
        draw("imagelistcards_17", px + tw(1080), py + tw(1080), tw(1560), tw(2355));
        // The four suit buttons form a 2x2 grid, 2440 twips apart across and 1560 down, with ids
        // imagelistcards_6 to 9.
        const int sx[4] = {240, 2680, 240, 2680}, sy[4] = {1080, 1080, 2640, 2640};
        for (int i = 0; i < 4; ++i)
            draw(QStringLiteral("imagelistcards_%1").arg(6 + i), px + tw(sx[i]), py + tw(sy[i]), tw(810), tw(810));
        draw("betred", px + tw(60), py + tw(3480));
        draw("cancelbet", px + tw(1100), py + tw(3480));
        draw("betblack", px + tw(2680), py + tw(3480));
        // History cards reuse ids 6 to 9, spaced 600 twips (40 px) apart.
        const int hist[5] = {6, 8, 9, 7, 8};
        for (int i = 0; i < 5; ++i)
            draw(QStringLiteral("imagelistcards_%1").arg(hist[i]), px + tw(360 + 600 * i), py + tw(3960), tw(495),
                 tw(495));
        text(QRectF(px + tw(600), py + tw(4440), 200, 16), "past history", 13, QColor("#c8d4ff"), Qt::AlignLeft);
        draw("gamblewin", px + tw(700), py + tw(4800));
        c.save(out + "/scene-gamble" + tag);
    }
    { // the menu opened over the game
        Canvas c(800, 600, s);
        base(kGrid);
        const double mx = lx(10200), my = tw(960);
        draw("menupic", mx, my, lx(1815), tw(2655));
        draw("about", mx + tw(120), my + tw(120));
        draw("mnuviewpaytable", mx + tw(120), my + tw(720));
        draw("viewpaylines", mx + tw(120), my + tw(1320));
        draw("xit", mx + tw(120), my + tw(1920));
        c.save(out + "/scene-menu" + tag);
    }
    { // the pay table with its figures
        Canvas c(498, 500, s);
        draw("zandorpays", 0, 0);
        const QColor gold("#ffe46a");
        struct Plate { int sym; double x, y; };
        // The symbol shown on each plate, filled left to right across two rows of five.
        const int order[10] = {8, 4, 10, 7, 2, 9, 5, 3, 6, 1};
        for (int i = 0; i < 10; ++i) {
            // Plates are 97 px apart, with rows at y 50 and 167; for example, i = 7 gives bx = 11
            // + 2 × 97 = 205 and by = 167.
            const double bx = 11 + (i % 5) * 97, by = i < 5 ? 50 : 167;
            QString lines;
            // Counts run from 5 down to 2. A count whose line pay is 0 is left off, so each plate
            // lists only the counts that pay.
            for (int n = 5; n >= 2; --n)
                if (const int pay = zandor::PayTable::linePay(order[i], n))
                    lines += QStringLiteral("%1  -  %2\n").arg(n).arg(pay);
            text(QRectF(bx + 6, by + 58, 80, 48), lines.trimmed(), 11, gold);
        }
        QString sc;
        // Unlike line pays, every count from 5 down to 2 is listed, even one whose multiple is 0.
        for (int n = 5; n >= 2; --n) sc += QStringLiteral("%1  -  %2x\n").arg(n).arg(zandor::PayTable::scatterMultiple(n));
        text(QRectF(92, 309, 96, 60), sc.trimmed(), 11, gold);
        text(QRectF(212, 309, 179, 60), "3 SCATTERS  -  10\n4 SCATTERS  -  15\n5 SCATTERS  -  20", 12, gold);
        draw("btnunloadpays", 408, 304);
        text(QRectF(408, 304, 77, 51), "CLOSE", 14, Qt::white);
        c.save(out + "/scene-paytable" + tag);
    }
    { // the about window's visible part
        Canvas c(382, 100, s);
        draw("aboutzandor", 0, 0);
        // All places in this window are in twips from its own corner.
        draw("picIcon", tw(60), tw(120));
        text(QRectF(tw(840), tw(120) + 38, tw(2982), 16), "Version 1.0", 12, QColor("#3a1a6a"));
        draw("cmdOK", tw(4080), tw(360));
        text(QRectF(tw(4080), tw(360), tw(1260), tw(345)), "OK", 12, Qt::white);
        text(QRectF(tw(180), tw(960), tw(2175), tw(375)), "See More Slots At :-", 16, QColor("#0000c0"),
             Qt::AlignLeft | Qt::AlignVCenter, "Liberation Serif");
        text(QRectF(tw(2400), tw(960), tw(2715), tw(333)), "www.example.com", 12, QColor("#202020"));
        c.save(out + "/scene-about" + tag);
    }
    return 0;
}
