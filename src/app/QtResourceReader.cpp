#include "QtResourceReader.h"

#include <QFile>
#include <QResource>

namespace zandor {

QString QtResourceReader::path(const std::string& type, const std::string& name) const
{
    if (type == "WAVE")
        return root_ + QStringLiteral("/sounds/") + QString::fromStdString(name) + QStringLiteral(".wav");
    return {};
}

std::optional<std::vector<std::uint8_t>> QtResourceReader::read(const std::string& type, const std::string& name)
{
    const QString file = path(type, name);
    if (file.isEmpty())
        return std::nullopt;
    // The sounds are stored uncompressed: one copy straight out of the program.
    const QResource resource(file);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data()) {
        const auto* begin = resource.data();
        return std::vector<std::uint8_t>(begin, begin + resource.size());
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace zandor
