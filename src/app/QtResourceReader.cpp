#include "QtResourceReader.h"

#include "ProgramPages.h"

#include <QFile>
#include <QResource>

#include <algorithm>
#include <cstdint>

namespace zandor {

// The resources compiled into the program were copied whole, or found where
// they lie (which reads their pages in); their pages in the program are not
// needed now, so holding every sound twice, or all of them at once, is
// avoided. Done once all are copied, as a page fault of one copy also maps
// the pages around it; resources lying close together are given back as one.
QtResourceReader::~QtResourceReader()
{
    std::sort(copied_.begin(), copied_.end());
    std::uintptr_t from = 0, to = 0;
    for (const auto& [begin, size] : copied_) {
        const auto b = std::uintptr_t(begin), e = b + size;
        if (to && b <= to + 4096) {
            to = std::max(to, e);
            continue;
        }
        ProgramPages::release(reinterpret_cast<const void*>(from), to - from);
        from = b;
        to = e;
    }
    if (to > from)
        ProgramPages::release(reinterpret_cast<const void*>(from), to - from);
}

QString QtResourceReader::path(const std::string& type, const std::string& name) const
{
    if (type == "WAVE")
        return root_ + QStringLiteral("/sounds/") + QString::fromStdString(name) + QStringLiteral(".wav");
    return {};
}

std::optional<std::span<const std::uint8_t>> QtResourceReader::inPlace(const std::string& type,
                                                                     const std::string& name)
{
    const QString file = path(type, name);
    if (file.isEmpty())
        return std::nullopt;
    const QResource resource(file);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression || !resource.data())
        return std::nullopt;
    // Finding it reads its pages in; they are given back with the others, and
    // read again (from the system's cache) only when the sound plays.
    if (ProgramPages::inside(resource.data()))
        copied_.emplace_back(resource.data(), std::size_t(resource.size()));
    return std::span<const std::uint8_t>(resource.data(), std::size_t(resource.size()));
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
        std::vector<std::uint8_t> bytes(begin, begin + resource.size());
        if (ProgramPages::inside(begin))
            copied_.emplace_back(begin, std::size_t(resource.size()));
        return bytes;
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
