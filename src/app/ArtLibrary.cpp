#include "ArtLibrary.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <malloc.h>

namespace zandor {

ArtLibrary::ArtLibrary(QString folder) : folder_(std::move(folder)) {}

ArtLibrary::~ArtLibrary() = default;

void ArtLibrary::listSheets()
{
    if (listed_)
        return;
    listed_ = true;
    const QStringList names = QDir(folder_).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        sheets_.push_back({folder_ + QLatin1Char('/') + name, nullptr, false});
}

QSvgRenderer* ArtLibrary::load(Sheet& sheet)
{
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
    if (const auto it = owner_.find(id); it != owner_.end())
        return it->second < 0 ? nullptr : load(sheets_[it->second]);
    const QString qid = QString::fromStdString(id);
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        QSvgRenderer* r = load(sheets_[i]);
        if (r && r->elementExists(qid)) {
            owner_.emplace(id, int(i));
            return r;
        }
    }
    owner_.emplace(id, -1);
    return nullptr;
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
    if (const auto it = rendered_.find(key); it != rendered_.end())
        return &it->second;
    if (noting_) {
        noting_->push_back({id, size});
        return nullptr;
    }
    QSvgRenderer* sheet = sheetOf(id);
    if (!sheet)
        return nullptr;
    ++renders_;
    return &rendered_.emplace(std::move(key), QPixmap::fromImage(render(*sheet, id, size))).first->second;
}

QSizeF ArtLibrary::naturalSize(const std::string& id)
{
    QSvgRenderer* sheet = id.empty() ? nullptr : sheetOf(id);
    return sheet ? sheet->boundsOnElement(QString::fromStdString(id)).size() : QSizeF();
}

void ArtLibrary::releaseSheets()
{
    for (Sheet& sheet : sheets_) {
        sheet.renderer.reset();
        sheet.tried = false;
    }
    malloc_trim(0);
}

bool ArtLibrary::holdsSheets() const
{
    return std::any_of(sheets_.begin(), sheets_.end(), [](const Sheet& s) { return s.tried; });
}

} // namespace zandor
