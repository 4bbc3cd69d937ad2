#pragma once
// Numbers in the settings store are decimal texts ("-1", "0", "56765"). Reading
// one back gives nothing when the text is empty, is not a decimal number, or lies
// outside the range of the variable it is read into. Blanks around the number
// and a leading '+' are allowed; a fraction, which the game never writes, rounds
// to the nearest whole number, a half to the even one ("2.5" is 2, "3.5" is 4).
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zandor {

class StoredNumber {
public:
    static std::string text(std::int64_t value) { return std::to_string(value); }

    static std::optional<std::int64_t> parse(std::string_view text, std::int64_t min, std::int64_t max);

    template <class Int>
    static std::optional<Int> parseAs(std::string_view text)
    {
        const auto v = parse(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
        return v ? std::optional<Int>(static_cast<Int>(*v)) : std::nullopt;
    }
};

} // namespace zandor
