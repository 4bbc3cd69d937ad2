#pragma once
// The program's resources as Qt carries them: a sound "RESOURCE_ID_102" of
// type "WAVE" is the file :/sounds/RESOURCE_ID_102.wav.
#include "core/ResourceReader.h"

#include <QString>

#include <utility>
#include <vector>

namespace zandor {

class QtResourceReader : public ResourceReader {
public:
    explicit QtResourceReader(QString root = QStringLiteral(":")) : root_(std::move(root)) {}
    // Gives back the program's own pages of what it copied (see the .cpp).
    ~QtResourceReader() override;
    std::optional<std::vector<std::uint8_t>> read(const std::string& type, const std::string& name) override;
    // An uncompressed resource compiled into the program, where it lies.
    std::optional<std::span<const std::uint8_t>> inPlace(const std::string& type, const std::string& name) override;

    // Where a resource of that type and name lies, or an empty string for a
    // type the program does not carry.
    QString path(const std::string& type, const std::string& name) const;

private:
    QString root_;
    std::vector<std::pair<const unsigned char*, std::size_t>> copied_; // resources inside the program
};

} // namespace zandor
