/*
 * Applies this game's change to a jackpot pool onto what the store now holds. merged does this in
 * 64-bit arithmetic and clamps the result to 0..INT32_MAX. mergedText parses the texts with
 * StoredNumber, calls merged and writes the result back as text.
 */
#include "PoolMerge.h"

#include "StoredNumber.h"

#include <algorithm>
#include <climits>

namespace zandor {

namespace {
std::int32_t clamped(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, INT32_MAX)); }
} // namespace

std::int32_t PoolMerge::merged(std::optional<std::int32_t> stored, std::int32_t base, std::int32_t value,
                              std::optional<std::int32_t> written)
{
    if (!stored || *stored < 0)
        return value;
    const std::int64_t grown = std::int64_t{value} - base;
    // Grown: stored 500, base 100, value 130 gives 530.
    if (grown >= 0)
        return clamped(std::int64_t{*stored} + grown);
    const std::int64_t since = written ? *written : base;
    // Won: stored 700, written 600, value 10 gives 10 + 100 = 110.
    return clamped(std::int64_t{value} + std::max<std::int64_t>(0, std::int64_t{*stored} - since));
}

std::string PoolMerge::mergedText(const std::string& stored, const std::string& base, const std::string& value,
                                  const std::string& written)
{
    const auto v = StoredNumber::parseAs<std::int32_t>(value);
    const auto b = StoredNumber::parseAs<std::int32_t>(base);
    if (!v || !b)
        return value;
    const auto s = StoredNumber::parseAs<std::int32_t>(stored);
    return StoredNumber::text(merged(s, *b, *v, StoredNumber::parseAs<std::int32_t>(written)));
}

} // namespace zandor
