// svgcheck — render every sprite of a Zandor art sheet through QSvgRenderer.
//
// Usage: svgcheck <file.svg> <outdir> [scale] [id ...]
//   Without ids, every <g id="..."> whose id does not start with '_' is checked.
//   For each id it prints boundsOnElement() and writes <outdir>/<id>@<scale>x.png,
//   rendered exactly the way the game does it: render(painter, id, targetRect).
//   Exit code is non-zero if an id is missing or the file does not parse.
//
// Build: g++ -std=c++20 -fPIC svgcheck.cpp -o svgcheck $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
// Run:   QT_QPA_PLATFORM=offscreen ./svgcheck assets/art/symbols.svg /tmp/out 2
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: svgcheck file.svg outdir [scale] [id...]\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString outdir = QString::fromLocal8Bit(argv[2]);
    const double scale = argc > 3 ? std::atof(argv[3]) : 1.0;
    QStringList ids;
    for (int i = 4; i < argc; ++i) ids << QString::fromLocal8Bit(argv[i]);

    if (ids.isEmpty()) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return 3;
        QXmlStreamReader x(&f);
        while (!x.atEnd()) {
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"g") {
                const QString id = x.attributes().value("id").toString();
                if (!id.isEmpty() && !id.startsWith('_')) ids << id;
            }
        }
    }

    QSvgRenderer r(file);
    if (!r.isValid()) {
        std::fprintf(stderr, "invalid svg: %s\n", argv[1]);
        return 4;
    }
    int bad = 0;
    for (const QString &id : ids) {
        if (!r.elementExists(id)) {
            std::printf("MISSING %s\n", qPrintable(id));
            ++bad;
            continue;
        }
        const QRectF b = r.boundsOnElement(id);
        const QSize px(std::lround(b.width() * scale), std::lround(b.height() * scale));
        std::printf("%-16s x=%.2f y=%.2f w=%.2f h=%.2f\n", qPrintable(id), b.x(), b.y(), b.width(),
                    b.height());
        QImage img(px, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        r.render(&p, id, QRectF(QPointF(0, 0), QSizeF(px)));
        p.end();
        img.save(QStringLiteral("%1/%2@%3x.png").arg(outdir, id).arg(scale));
    }
    return bad ? 1 : 0;
}
