#include "StoredNumber.h"

namespace zandor {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Beyond every width the store uses; larger magnitudes only need to stay large.
constexpr std::int64_t kCap = std::int64_t(1) << 40;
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

    std::int64_t magnitude = 0;
    std::size_t i = 0;
    std::size_t digits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i, ++digits)
        if (magnitude < kCap)
            magnitude = magnitude * 10 + (s[i] - '0');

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
                ++magnitude;
        }
    }
    if (digits == 0 || i != s.size())
        return std::nullopt;

    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

} // namespace zandor
