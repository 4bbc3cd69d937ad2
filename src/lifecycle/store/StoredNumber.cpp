#include "StoredNumber.h"

#include <algorithm>

namespace zandor {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Beyond every width: a magnitude past this is read no further and fits none.
constexpr std::uint64_t kTooLarge = std::uint64_t(1) << 63;
} // namespace

std::optional<std::int64_t> StoredNumber::parse(std::string_view s, std::int64_t min, std::int64_t max)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);

    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }

    // The magnitude stays at most kTooLarge + 1, so it never wraps.
    std::uint64_t magnitude = 0;
    std::size_t i = 0;
    std::size_t digits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i, ++digits)
        magnitude = magnitude > kTooLarge / 10 ? kTooLarge + 1
                                               : std::min(magnitude * 10 + std::uint64_t(s[i] - '0'), kTooLarge + 1);

    if (i < s.size() && s[i] == '.') {
        ++i;
        const std::size_t first = i;
        for (; i < s.size() && isDigit(s[i]); ++i)
            ++digits;
        if (first < i) {
            // Round half to even: above a half, or exactly a half with an odd whole part.
            const char lead = s[first];
            bool restNonZero = false;
            for (std::size_t k = first + 1; k < i; ++k)
                restNonZero = restNonZero || s[k] != '0';
            if (lead > '5' || (lead == '5' && (restNonZero || magnitude % 2 == 1)))
                magnitude = std::min(magnitude + 1, kTooLarge + 1);
        }
    }
    if (digits == 0 || i != s.size())
        return std::nullopt;

    // -2^63 is the one magnitude of kTooLarge that fits, negative.
    if (magnitude > kTooLarge || (magnitude == kTooLarge && !negative))
        return std::nullopt;
    const std::int64_t value = negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

} // namespace zandor
