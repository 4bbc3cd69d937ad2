#include "AppFonts.h"

#include "ProgramPages.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace zandor {

namespace {
QStringList filesOf(FontRole role)
{
    switch (role) {
    case FontRole::Sans: // the regular weight is added when a style first asks for it
        return {"LiberationSans-Bold.ttf"};
    case FontRole::Serif:
        return {"LiberationSerif-Bold.ttf"};
    case FontRole::Comic:
        return {"ComicNeue-Bold.otf"};
    case FontRole::Fat:
        return {"LeagueSpartan-Black.otf"};
    }
    return {};
}
} // namespace

// A font file carried uncompressed inside the program is used where it lies (the
// font engine reads the glyphs it needs from there); any other is read into memory.
int AppFonts::add(const QString& path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data()) {
        const int id = QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
        if (id >= 0 && ProgramPages::inside(resource.data()))
            inProgram_.emplace_back(resource.data(), std::size_t(resource.size()));
        return id;
    }
    return QFontDatabase::addApplicationFont(path);
}

void AppFonts::releasePages() const
{
    for (const auto& [data, size] : inProgram_)
        ProgramPages::release(data, size);
}

QString AppFonts::family(FontRole role)
{
    const auto i = static_cast<std::size_t>(role);
    if (!loaded_[i]) {
        loaded_[i] = true;
        for (const QString& file : filesOf(role)) {
            const int id = add(folder_ + QLatin1Char('/') + file);
            const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
            if (families_[i].isEmpty() && !names.isEmpty())
                families_[i] = names.first();
        }
    }
    return families_[i];
}

QFont AppFonts::font(const TextStyle& style)
{
    if (style.font == FontRole::Sans && !style.bold && !sansRegular_) {
        sansRegular_ = true;
        add(folder_ + QStringLiteral("/LiberationSans-Regular.ttf"));
    }
    QFont f(family(style.font));
    f.setPixelSize(qMax(1, qRound(style.points * 96.0 / 72.0)));
    f.setBold(style.bold || style.font == FontRole::Fat);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace zandor
