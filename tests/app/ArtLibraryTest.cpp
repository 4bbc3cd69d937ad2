#include "AppTestSupport.h"
#include "app/ArtLibrary.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace zandor;

namespace {

// Writes an atlas holding one picture, id at w x h, filled with one colour.
void writeAtlas(const QString& dir, const char* id, int w, int h, QRgb colour, int rawBytes = -1)
{
    QImage atlas(w, h, QImage::Format_ARGB32_Premultiplied);
    atlas.fill(colour);
    QFile raw(dir + "/first-test.raw");
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    const QByteArray pixels(reinterpret_cast<const char*>(atlas.constBits()), w * h * 4);
    raw.write(rawBytes < 0 ? pixels : pixels.left(rawBytes));
    QFile index(dir + "/first-test.idx");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Text));
    index.write(QStringLiteral("%1 %2 %3 0 %4\n").arg(id).arg(w).arg(h).arg(qAlpha(colour) == 255 ? 1 : 0).toUtf8());
}

class ArtLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { test::ensureQtApp(); }
    QTemporaryDir dir;
};

TEST_F(ArtLibraryTest, PicturesRenderedAheadAreTakenAtTheirExactSizeOnly)
{
    writeAtlas(dir.path(), "background", 8, 6, qRgb(255, 0, 0));
    ArtLibrary art(QStringLiteral(":/art"), dir.path());

    const QPixmap* ahead = art.pixmap("background", QSize(8, 6));
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->toImage().pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(art.renders(), 0); // no SVG was rendered

    // Another size comes from the SVG artwork itself.
    const QPixmap* drawn = art.pixmap("background", QSize(80, 60));
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(drawn->toImage().pixel(40, 30), qRgb(255, 0, 0));
    EXPECT_EQ(art.renders(), 1);
}

TEST_F(ArtLibraryTest, ADamagedAtlasIsIgnored)
{
    writeAtlas(dir.path(), "background", 8, 6, qRgb(255, 0, 0), 40); // pixels cut short
    ArtLibrary art(QStringLiteral(":/art"), dir.path());
    const QPixmap* picture = art.pixmap("background", QSize(8, 6));
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->toImage().pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(art.renders(), 1);
}

// The pictures are used where they lie in the atlas, opaque or not: the
// pixmaps hold no copy of their own.
TEST_F(ArtLibraryTest, PicturesRenderedAheadAreUsedWhereTheyLie)
{
    QImage pixels(10, 4, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(qRgb(0, 0, 255));
    for (int x = 0; x < 4; ++x)
        pixels.setPixel(x, 0, qPremultiply(qRgba(255, 0, 0, 128)));
    // "half" takes the first 4 x 2 pixels (half transparent in its first row),
    // "solid" the other 24 bytes, opaque blue.
    QFile raw(dir.filePath("first-test.raw"));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write(reinterpret_cast<const char*>(pixels.constBits()), 10 * 4 * 4);
    raw.close();
    QFile index(dir.filePath("first-test.idx"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Text));
    index.write("half 4 2 0 0\nsolid 3 2 32 1\n");
    index.close();
    ArtLibrary art(QStringLiteral(":/art"), dir.path());

    const QPixmap* half = art.pixmap("half", QSize(4, 2));
    const QPixmap* solid = art.pixmap("solid", QSize(3, 2));
    ASSERT_NE(half, nullptr);
    ASSERT_NE(solid, nullptr);
    EXPECT_TRUE(half->hasAlphaChannel());
    EXPECT_FALSE(solid->hasAlphaChannel());
    EXPECT_EQ(half->toImage().pixel(1, 0), pixels.pixel(1, 0)); // half transparent red
    EXPECT_EQ(qAlpha(half->toImage().pixel(1, 0)), 128);
    EXPECT_EQ(half->toImage().pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(solid->toImage().pixel(2, 1), qRgb(0, 0, 255));
    EXPECT_EQ(art.renders(), 0);
    EXPECT_EQ(art.ownedBytes(), 0u); // no pixels of their own
    EXPECT_EQ(art.inPlaceBytes(), std::size_t(4 * 2 * 4 + 3 * 2 * 4));
    // Both pixmaps read the same memory: the atlas read in once.
    const uchar* first = half->toImage().constBits();
    EXPECT_EQ(solid->toImage().constBits(), first + 32);
}

// Pages of [p, p + bytes) this process has in memory now.
int residentPages(const uchar* p, std::size_t bytes)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = std::uintptr_t(p) / page, last = (std::uintptr_t(p) + bytes - 1) / page;
    QFile map(QStringLiteral("/proc/self/pagemap"));
    if (!map.open(QIODevice::ReadOnly) || !map.seek(qint64(first * 8)))
        return -1;
    const QByteArray entries = map.read(qint64((last - first + 1) * 8));
    int resident = 0;
    for (qsizetype i = 0; i + 8 <= entries.size(); i += 8) {
        std::uint64_t e = 0;
        std::memcpy(&e, entries.constData() + i, 8);
        resident += int(e >> 63);
    }
    return resident;
}

// Pictures lying in the program give their pages back once not drawn between two
// sweeps, keep them while drawn, and read them in again when drawn later.
TEST_F(ArtLibraryTest, PagesOfPicturesInTheProgramGoBackWhenNotDrawnSinceTheLastSweep)
{
    ArtLibrary art(QStringLiteral(":/art"), QStringLiteral(":/test-atlas"));
    const QSize size(64, 128);
    const std::size_t bytes = 64 * 128 * 4; // 8 pages, at least 7 whole ones
    const QPixmap* drawn = art.pixmap("drawn", size);
    const QPixmap* idle = art.pixmap("idle", size);
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(idle, nullptr);
    const uchar* drawnAt = drawn->toImage().constBits();
    const uchar* idleAt = idle->toImage().constBits();
    ASSERT_EQ(idleAt, drawnAt + bytes); // used where they lie
    ASSERT_GE(residentPages(idleAt, bytes), 7); // read in when first looked up

    EXPECT_TRUE(art.releaseUndrawn()); // both drawn since they were made: kept
    EXPECT_GE(residentPages(idleAt, bytes), 7);

    art.pixmap("drawn", size);
    EXPECT_TRUE(art.releaseUndrawn()); // "drawn" still holds its pages
    EXPECT_LE(residentPages(idleAt, bytes), 2); // at most the pages it shares at either end
    EXPECT_GE(residentPages(drawnAt, bytes), 7);

    // Drawn again: the same pixels, read in again.
    const QPixmap* again = art.pixmap("idle", size);
    ASSERT_EQ(again, idle);
    EXPECT_EQ(again->toImage().pixel(10, 100), 0x41414141u);
    EXPECT_TRUE(art.releaseUndrawn());  // "idle" drawn: kept; "drawn" given back
    EXPECT_FALSE(art.releaseUndrawn()); // neither drawn: nothing holds its pages now
    EXPECT_EQ(art.renders(), 0);
}

// Pixels read into the program's own memory (an atlas outside it) are never
// given back: that memory would come back as zeros.
TEST_F(ArtLibraryTest, PicturesReadIntoMemoryKeepTheirPixels)
{
    writeAtlas(dir.path(), "background", 64, 64, qRgb(255, 0, 0));
    ArtLibrary art(QStringLiteral(":/art"), dir.path());
    const QPixmap* picture = art.pixmap("background", QSize(64, 64));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(art.releaseUndrawn());
    EXPECT_FALSE(art.releaseUndrawn());
    EXPECT_EQ(picture->toImage().pixel(40, 60), qRgb(255, 0, 0));
}

} // namespace

namespace {

TEST_F(ArtLibraryTest, PicturesOfTheNextScaleLiveBesideThoseOfThisOneUntilOneScaleIsLeft)
{
    QFile svg(dir.filePath("sheet.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
              R"(<g id="panel"><rect x="0" y="0" width="10" height="10" fill="#00f"/></g></svg>)");
    svg.close();
    ArtLibrary art(dir.path(), dir.filePath("no-atlas"));

    art.setScale(1);
    art.pixmap("panel", QSize(10, 10));
    art.setScale(2); // made ahead for the large mode
    art.pixmap("panel", QSize(20, 20));
    ASSERT_EQ(art.renders(), 2);
    art.pixmap("panel", QSize(10, 10));
    art.pixmap("panel", QSize(20, 20));
    EXPECT_EQ(art.renders(), 2); // both kept

    art.dropRenderedExcept(2); // the window went large
    art.pixmap("panel", QSize(20, 20));
    EXPECT_EQ(art.renders(), 2);
    art.pixmap("panel", QSize(10, 10));
    EXPECT_EQ(art.renders(), 3); // the small one was let go
    EXPECT_EQ(art.ownedBytes(), std::size_t(10 * 10 + 20 * 20) * 4);
}

} // namespace

namespace {

// A picture parses the one sheet that has it, found from the sheets' text; an
// id the text names but the renderer cannot draw (a gradient) draws nothing.
TEST_F(ArtLibraryTest, APictureParsesOnlyItsOwnSheet)
{
    const auto write = [&](const char* name, const char* body) {
        QFile svg(dir.filePath(name));
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)") + body + "</svg>");
    };
    write("a.svg", R"(<defs><linearGradient id="shade"><stop offset="0" stop-color="#000"/></linearGradient></defs>)"
                   R"(<g id="one"><rect x="0" y="0" width="10" height="10" fill="#f00"/></g>)");
    write("b.svg", R"(<g id="two"><rect x="0" y="0" width="10" height="10" fill="#0f0"/></g>)");
    ArtLibrary art(dir.path(), dir.filePath("no-atlas"));

    const QPixmap* two = art.pixmap("two", QSize(10, 10));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->toImage().pixel(5, 5), qRgb(0, 255, 0));
    EXPECT_EQ(art.sheetsHeld(), 1); // b.svg alone
    EXPECT_EQ(art.pixmap("shade", QSize(10, 10)), nullptr);
    EXPECT_EQ(art.pixmap("none", QSize(10, 10)), nullptr);
    EXPECT_EQ(art.sheetsHeld(), 2);
    art.releaseSheets();
    EXPECT_EQ(art.sheetsHeld(), 0);
    EXPECT_EQ(art.pixmap("one", QSize(10, 10))->toImage().pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(art.sheetsHeld(), 1);
}

} // namespace
