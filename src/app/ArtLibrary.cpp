/*
 * Serves the artwork as pixmaps keyed by id and pixel size. pixmap() first looks in the cache of
 * pictures already made, then in the prerendered atlases, which are indexed once from their .idx
 * files. Only then, and only when no list of wants is being noted, does it render from the SVG
 * sheet that owner_ maps the id to. Sheets are found by scanning each file's text once and are
 * parsed only when a picture needs them. Atlas pictures lying in the program's file are marked by
 * their pixel address, which lets releaseUndrawn() hand their pages back.
 */
#include "ArtLibrary.h"

#include "ProgramPages.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <QTextStream>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <malloc.h>

namespace zandor {

namespace {
// The files of a folder whose names end so, in order of their names (compared
// here rather than with a name filter, which would compile a regular expression).
QStringList namesEndingIn(const QDir& dir, const QString& end)
{
    // Sorted by name, so the atlases and sheets get their indices in a fixed order.
    QStringList names = dir.entryList(QDir::Files, QDir::Name);
    names.removeIf([&end](const QString& name) { return !name.endsWith(end); });
    return names;
}
} // namespace

ArtLibrary::ArtLibrary(QString folder, QString prerendered)
    : folder_(std::move(folder)), prerendered_(std::move(prerendered))
{
}

void ArtLibrary::listAtlases()
{
    if (atlasesListed_)
        return;
    atlasesListed_ = true;
    const QDir dir(prerendered_);
    for (const QString& name : namesEndingIn(dir, QStringLiteral(".idx"))) {
        QFile index(dir.filePath(name));
        // Index and pixels pair by name: "cards.idx" describes "cards.raw".
        const QString rawPath = dir.filePath(name.chopped(4) + QStringLiteral(".raw"));
        if (!index.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        Atlas atlas;
        // Carried uncompressed inside the program, the pixels are used where they
        // lie; anywhere else they are read into memory.
        QResource resource(rawPath);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
            atlas.data = resource.data();
            atlas.inProgram = ProgramPages::inside(atlas.data);
        } else {
            QFile raw(rawPath);
            if (raw.open(QIODevice::ReadOnly))
                atlas.pixels = raw.readAll();
            atlas.data = reinterpret_cast<const uchar*>(atlas.pixels.constData());
        }
        // A compressed resource reports its uncompressed size, which is the size of what readAll()
        // returned.
        const qint64 bytes = resource.isValid() ? resource.uncompressedSize() : atlas.pixels.size();
        // An atlas without pixels is skipped before it gets a number, so each Placed::atlas
        // indexes a stored atlas.
        if (!atlas.data || bytes <= 0)
            continue;
        const int number = int(atlases_.size());
        atlases_.push_back(std::move(atlas));
        QTextStream in(&index);
        for (;;) {
            QString id;
            int w = 0, h = 0, opaque = 0;
            qint64 offset = -1;
            in >> id >> w >> h >> offset >> opaque;
            if (in.status() != QTextStream::Ok || id.isEmpty())
                break;
            // A picture cut short (a damaged atlas) is rendered from the SVG.
            if (w > 0 && h > 0 && offset >= 0 && offset % 4 == 0 && offset + qint64(w) * h * 4 <= bytes)
                inAtlas_.emplace(Key{id.toStdString(), w, h}, Placed{number, offset, opaque != 0});
        }
    }
}

const QPixmap* ArtLibrary::fromAtlas(const Key& key)
{
    listAtlases();
    const auto it = inAtlas_.find(key);
    if (it == inAtlas_.end())
        return nullptr;
    const Placed& at = it->second;
    // Its pages read in now, while the window is made, rather than at its first paint.
    const uchar* pixels = atlases_[at.atlas].data + at.offset;
    const qint64 bytes = qint64(key.width) * key.height * 4;
    // volatile keeps the loop from being removed; it touches one byte in each 4096-byte step,
    // which reads every page of the picture in.
    volatile uchar sum = 0;
    for (qint64 i = 0; i < bytes; i += 4096)
        sum = sum + pixels[i];
    // An opaque picture is taken as such (Qt copies one it finds opaque in a
    // format with alpha); either way the pixmap keeps the atlas's pixels.
    const QImage picture(pixels, key.width, key.height, key.width * 4,
                         at.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    Rendered r{QPixmap::fromImage(picture, Qt::NoOpaqueDetection), scale_, true};
    // Only pixels that lie in the program's file get an address; that address is what
    // releaseUndrawn() looks for.
    if (atlases_[at.atlas].inProgram)
        r.pixels = pixels;
    return &rendered_.emplace(key, std::move(r)).first->second.pixmap;
}

std::size_t ArtLibrary::ownedBytes() const
{
    std::size_t total = 0;
    for (const auto& [key, r] : rendered_)
        if (!r.inPlace)
            total += std::size_t(r.pixmap.width()) * r.pixmap.height() * std::size_t(r.pixmap.depth() / 8);
    return total;
}

std::size_t ArtLibrary::inPlaceBytes() const
{
    std::size_t total = 0;
    for (const auto& [key, r] : rendered_)
        if (r.inPlace)
            total += std::size_t(key.width) * key.height * 4;
    return total;
}

ArtLibrary::~ArtLibrary() = default;

void ArtLibrary::listSheets()
{
    if (listed_)
        return;
    listed_ = true;
    const QStringList names = namesEndingIn(QDir(folder_), QStringLiteral(".svg"));
    for (const QString& name : names) {
        sheets_.push_back({folder_ + QLatin1Char('/') + name, nullptr, false});
        // Which sheet has which id, from the sheet's text: a picture then parses
        // its own sheet only, not every sheet before it.
        QFile file(sheets_.back().path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = file.readAll();
        static const QByteArray kId("id=\"");
        for (qsizetype at = text.indexOf(kId); at >= 0; at = text.indexOf(kId, at)) {
            at += kId.size();
            const qsizetype end = text.indexOf('"', at);
            if (end < 0)
                break;
            // emplace keeps the first entry, so an id found in two sheets belongs to the one whose
            // name sorts first.
            owner_.emplace(text.mid(at, end - at).toStdString(), int(sheets_.size() - 1));
            // The next search starts after the closing quote; a quote left unclosed ends the scan
            // of this sheet.
            at = end;
        }
    }
}

QSvgRenderer* ArtLibrary::load(Sheet& sheet)
{
    // tried is set even when parsing fails, so a broken sheet is not parsed again on every request
    // until releaseSheets().
    if (!sheet.tried) {
        sheet.tried = true;
        auto renderer = std::make_unique<QSvgRenderer>(sheet.path);
        if (renderer->isValid())
            sheet.renderer = std::move(renderer);
    }
    return sheet.renderer.get();
}

QSvgRenderer* ArtLibrary::sheetOf(const std::string& id)
{
    listSheets();
    const auto it = owner_.find(id);
    if (it == owner_.end() || it->second < 0)
        return nullptr;
    QSvgRenderer* r = load(sheets_[std::size_t(it->second)]);
    if (!r || !r->elementExists(QString::fromStdString(id))) {
        it->second = -1; // named in the text, but nothing the renderer can draw
        return nullptr;
    }
    return r;
}

QImage ArtLibrary::render(QSvgRenderer& sheet, const std::string& id, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    sheet.render(&p, QString::fromStdString(id), QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

const QPixmap* ArtLibrary::pixmap(const std::string& id, QSize size)
{
    if (id.empty() || size.isEmpty())
        return nullptr;
    Key key{id, size.width(), size.height()};
    if (const auto it = rendered_.find(key); it != rendered_.end()) {
        // A hit marks the picture drawn again, so releaseUndrawn() keeps its pages at least once
        // more.
        it->second.drawn = true;
        it->second.released = false;
        return &it->second.pixmap;
    }
    if (const QPixmap* ahead = fromAtlas(key))
        return ahead;
    // Noting comes after the cache and atlas lookups, so pictures already at hand are still
    // returned while a paint lists what it lacks.
    if (noting_) {
        noting_->push_back({id, size, scale_});
        return nullptr;
    }
    QSvgRenderer* sheet = sheetOf(id);
    if (!sheet)
        return nullptr;
    // renders_ counts SVG renders only; atlas pictures do not add to it.
    ++renders_;
    return &rendered_.emplace(std::move(key), Rendered{QPixmap::fromImage(render(*sheet, id, size)), scale_})
                .first->second.pixmap;
}

bool ArtLibrary::releaseUndrawn()
{
    bool held = false;
    for (auto& [key, r] : rendered_) {
        if (!r.pixels)
            continue; // its own pixels, or read into memory: nothing to give back
        // A picture is given back only after a whole call's interval undrawn: the first call
        // clears drawn, and the next call releases the pages if no lookup set it again. released
        // keeps the pages from being given back twice.
        if (r.drawn) {
            r.drawn = false;
            held = true;
        } else if (!r.released) {
            r.released = true;
            ProgramPages::release(r.pixels, std::size_t(key.width) * std::size_t(key.height) * 4);
        }
    }
    return held;
}

void ArtLibrary::dropRenderedExcept(double scale)
{
    std::erase_if(rendered_, [scale](const auto& entry) { return entry.second.scale != scale; });
}

QSizeF ArtLibrary::naturalSize(const std::string& id)
{
    QSvgRenderer* sheet = id.empty() ? nullptr : sheetOf(id);
    return sheet ? sheet->boundsOnElement(QString::fromStdString(id)).size() : QSizeF();
}

void ArtLibrary::releaseSheets()
{
    for (Sheet& sheet : sheets_) {
        // owner_ is kept, so the sheets are not scanned again and ids marked -1 stay marked.
        sheet.renderer.reset();
        sheet.tried = false;
    }
    // glibc's malloc_trim returns the heap freed by the parsed sheets to the system.
    malloc_trim(0);
}

int ArtLibrary::sheetsHeld() const
{
    return int(std::count_if(sheets_.begin(), sheets_.end(), [](const Sheet& s) { return s.renderer != nullptr; }));
}

bool ArtLibrary::holdsSheets() const
{
    // Counts tried sheets, so a sheet that failed to parse still counts here, while sheetsHeld()
    // leaves it out.
    return std::any_of(sheets_.begin(), sheets_.end(), [](const Sheet& s) { return s.tried; });
}

} // namespace zandor
