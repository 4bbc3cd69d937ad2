#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zandor {

// The named resources carried inside the program (a sound is of type "WAVE").
class ResourceReader {
public:
    virtual ~ResourceReader() = default;
    // The whole resource, byte for byte; nothing when it cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> read(const std::string& type, const std::string& name) = 0;
};

} // namespace zandor
