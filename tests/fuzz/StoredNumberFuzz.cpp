// Any text read from the store as a number: a number within the variable's
// width that reads back the same from its own decimal text, or nothing.
//
// The first byte of the input picks the width; the rest is the text.
#include "lifecycle/store/StoredNumber.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {
using zandor::StoredNumber;

[[noreturn]] void fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "stored number: %s for \"%.*s\"\n", what, int(text.size()), text.data());
    std::abort();
}

template <class Int>
std::optional<std::int64_t> readAs(std::string_view text)
{
    const auto v = StoredNumber::parseAs<Int>(text);
    return v ? std::optional<std::int64_t>(*v) : std::nullopt;
}

// The value of a text that is a whole number, blanks around it and a '+'
// allowed, worked out another way; nothing for any other text or when it does
// not fit 64 bits.
std::optional<std::int64_t> wholeNumber(std::string_view s, bool& whole)
{
    whole = false;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    std::string_view digits = s;
    if (!s.empty() && s.front() == '+')
        s = digits = s.substr(1);
    else if (!s.empty() && s.front() == '-')
        digits = s.substr(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    whole = true;
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

template <class Int>
void check(std::string_view text)
{
    const auto v = readAs<Int>(text);
    if (!v)
        return;
    if (*v < std::numeric_limits<Int>::min() || *v > std::numeric_limits<Int>::max())
        fail("a number outside the width", text);
    if (readAs<Int>(StoredNumber::text(*v)) != v)
        fail("a number whose own text reads otherwise", text);
    // A wider variable reads the same number.
    if (readAs<std::int64_t>(text) != v)
        fail("another number in a wider variable", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case 0: check<std::int16_t>(text); break;
    case 1: check<std::int32_t>(text); break;
    default: check<std::int64_t>(text); break;
    }

    // Whole numbers read as exactly themselves, or as nothing when they do not fit.
    bool whole = false;
    const auto expected = wholeNumber(text, whole);
    if (whole) {
        const auto as64 = readAs<std::int64_t>(text);
        if (as64 != expected)
            fail("a whole number read otherwise", text);
        const bool fits16 = expected && *expected >= INT16_MIN && *expected <= INT16_MAX;
        if (readAs<std::int16_t>(text) != (fits16 ? expected : std::nullopt))
            fail("a whole number read otherwise into 16 bits", text);
    }
    return 0;
}
