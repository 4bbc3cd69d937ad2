// preview — compose a mock Zandor Slots screen from the sprite sheets with QSvgRenderer.
//
// Usage: preview <assets/art dir> <out.png> [scale]
// Build: g++ -std=c++20 -fPIC preview.cpp -o preview $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
// Run:   QT_QPA_PLATFORM=offscreen ./preview assets/art /tmp/zandor-preview.png 1
//
// Only for judging the art: positions follow the cabinet layout at 1x.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char **argv)
{
    // Created before anything else because QFont and QFontDatabase need a GUI application.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: preview artdir out.png [scale]\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // The scale only multiplies the output size. The painter's scale below keeps every coordinate
    // in 1x units, so scale 2 gives a 1600x1200 image with the same layout.
    const double s = argc > 3 ? std::atof(argv[3]) : 1.0;
    QSvgRenderer mainSvg(dir + "/main.svg"), sym(dir + "/symbols.svg"), mk(dir + "/markers.svg"),
        cells(dir + "/cells.svg");
    // Fonts are looked up beside the art directory, under its parent's fonts folder.
    QFontDatabase::addApplicationFont(dir + "/../fonts/LiberationSans-Bold.ttf");
    QFontDatabase::addApplicationFont(dir + "/../fonts/LeagueSpartan-Black.otf");

    QImage img(QSize(800, 600) * s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    // Renders one named element of a sheet stretched into the given rectangle. A missing element
    // prints its id and is skipped, so the rest of the image is still drawn.
    auto draw = [&](QSvgRenderer &r, const char *id, double x, double y, double w, double h) {
        if (!r.elementExists(id)) {
            std::printf("missing %s\n", id);
            return;
        }
        r.render(&p, id, QRectF(x, y, w, h));
    };
    draw(mainSvg, "background", 0, 0, 800, 600);
    // Left x of each reel's 122-px-wide window.
    const int reels[5] = {69, 198, 328, 459, 591};
    // Indexed reel by reel, each reel's three rows from top to bottom.
    const char *grid[5][3] = {{"symbol_8", "symbol_1", "wild"},
                              {"symbol_4", "symbol_8", "symbol_3"},
                              {"scatter", "symbol_10", "symbol_8"},
                              {"symbol_7", "symbol_2", "bell"},
                              {"symbol_9", "symbol_6", "symbol_5"}};
    for (int c = 0; c < 5; ++c) {
        draw(mainSvg, "reelwindow", reels[c], 68, 122, 375);
        for (int r = 0; r < 3; ++r) {
            // Only reel 1's bottom cell gets a highlighted cell. The box goes under the symbol and
            // a second image goes over it, so the order of these three draws matters.
            if (c == 0 && r == 2) draw(cells, "ImageList2_20", reels[c], 68 + r * 125, 122, 125);
            // Rows are 125 px tall from y 68: tops at 68, 193 and 318, filling the 375-px window.
            draw(sym, grid[c][r], reels[c], 68 + r * 125, 122, 125);
            if (c == 0 && r == 2) draw(cells, "ImageList2_2", reels[c], 68 + r * 125, 122, 125);
        }
    }
    // a payline drawn across the gaps, as the game does
    p.setPen(QPen(QColor("#00FFFF"), 3));
    // At y 255 the line is drawn only in the gaps, from one reel's right edge (x + 122) to the
    // next reel's left edge; for example, 191 to 198.
    for (int c = 0; c < 4; ++c) p.drawLine(QPointF(reels[c] + 122, 255), QPointF(reels[c + 1], 255));
    // payline markers: 13 on the left, 12 on the right
    for (int i = 0; i < 25; ++i) {
        const bool left = i < 13;
        const int row = left ? i : i - 13;
        // Markers 0 to 9 use ids linepics_1 to 10, and markers 10 to 24 use linepics_36 to 50.
        QByteArray id = "linepics_" + QByteArray::number(i < 10 ? i + 1 : i + 26);
        // The left column is at x 8 and the right at 726, with rows 28.5 px apart from y 70, so
        // the 13th left marker sits at 70 + 12 × 28.5 = 412.
        draw(mk, id.constData(), left ? 8 : 726, 70 + row * 28.5, 52, 27);
    }
    draw(mainSvg, "Image2", 2, 1, 62, 62);
    draw(mainSvg, "btnopenmenu", 736, 0, 64, 65);
    draw(mainSvg, "LABLASTBET", 487, 7, 150, 22);
    p.setFont(QFont("Liberation Sans", 13, QFont::Bold));
    p.setPen(QColor("#ffe46a"));
    // Fixed sample figures, not read from any game state.
    p.drawText(QRectF(157, 8, 143, 20), Qt::AlignCenter, "1,250.00");
    p.drawText(QRectF(375, 8, 105, 20), Qt::AlignCenter, "40.00");
    p.drawText(QRectF(640, 8, 88, 20), Qt::AlignCenter, "25.00");
    p.drawText(QRectF(205, 36, 95, 20), Qt::AlignCenter, "5,000.00");
    p.drawText(QRectF(430, 36, 100, 20), Qt::AlignCenter, "500.00");
    p.drawText(QRectF(653, 36, 80, 20), Qt::AlignCenter, "50.00");

    // Moves the origin to the top of the panel at y 464, so the button places below are relative
    // to the 136-px panel (464 + 136 = 600).
    p.translate(0, 464);
    draw(mainSvg, "panel", 0, 0, 800, 136);
    struct B { const char *id; int x, y, w, h; };
    const B btns[] = {{"payline_1", 41, 12, 61, 41}, {"payline_2", 105, 12, 60, 42}, {"payline_3", 168, 12, 59, 41},
                      {"payline_4", 233, 12, 56, 42}, /* payline_5 pressed */
                      {"autoplayon", 359, 12, 56, 42}, {"autoplayoff", 423, 12, 57, 41},
                      {"doublebutton", 576, 12, 84, 42}, {"btnoptions", 492, 12, 60, 42},
                      {"pplay_1", 31, 54, 60, 44}, /* pplay_2 pressed */ {"pplay_3", 163, 54, 60, 44},
                      {"pplay_4", 229, 54, 60, 44}, {"pplay_5", 296, 54, 60, 44}, {"pplay_6", 360, 54, 60, 44},
                      {"coinsin", 436, 54, 60, 44}, {"notes", 502, 54, 72, 44}};
    for (const B &b : btns) draw(mainSvg, b.id, b.x, b.y, b.w, b.h);
    draw(mainSvg, "dollar", 712, 6, 88, 88);
    // Painting must end before saving so the image holds every draw.
    p.end();
    img.save(QString::fromLocal8Bit(argv[2]));
    return 0;
}
