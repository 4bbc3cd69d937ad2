#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zandor {

// The named resources carried inside the program (a sound is of type "WAVE").
class ResourceReader {
public:
    virtual ~ResourceReader() = default;
    // The whole resource, byte for byte; nothing when it cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> read(const std::string& type, const std::string& name) = 0;
    // The whole resource where it lies, unchanged for as long as the program
    // runs, when it can be read in place; nothing otherwise (read() copies it).
    virtual std::optional<std::span<const std::uint8_t>> inPlace(const std::string& type, const std::string& name)
    {
        (void)type;
        (void)name;
        return std::nullopt;
    }
};

} // namespace zandor
