/*
 * Counts and upper-cases player names held as UTF-8 bytes without trusting them to be valid.
 * decode reads one sequence at a time, and both length and upper treat a byte that starts no
 * well-formed sequence as one character, kept as it is. Upper-casing maps ASCII letters directly,
 * sends other code points through a wide-character ctype facet, and encode writes the result back
 * as UTF-8.
 */
#include "PlayerName.h"

#include <locale>
#include <stdexcept>
#include <utility>
#include <optional>

namespace zandor {

namespace {

// The capitals of every script, from the C library's Unicode tables when the
// system has them; otherwise those of the ASCII letters.
const std::ctype<wchar_t>& capitals()
{
    // Built once, on first use, from the first of these locales the system provides, with the
    // classic locale as the fallback.
    static const std::locale unicode = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            try {
                return std::locale(name);
            } catch (const std::runtime_error&) {
            }
        }
        return std::locale::classic();
    }();
    return std::use_facet<std::ctype<wchar_t>>(unicode);
}

// One UTF-8 sequence at text[i]: its code point and length, or nothing when the
// bytes there are not a well-formed sequence.
std::optional<std::pair<char32_t, std::size_t>> decode(const std::string& text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80)
        return std::make_pair(char32_t(b), std::size_t(1));
    // The lead byte gives the length. 0xC0, 0xC1 and bytes from 0xF5 up give 0, since they only
    // start overlong forms or code points past 0x10FFFF.
    const std::size_t n = b >= 0xF0 && b < 0xF5 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
    if (n == 0 || i + n > text.size())
        return std::nullopt;
    // Keeps the lead byte's payload bits and adds six from each continuation byte: for C3 A9 that
    // is 0x03, then 0x03 << 6 | 0x29 = 0xE9.
    char32_t cp = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong encodings, values past 0x10FFFF and surrogates, so every code point that
    // passes can be written again by encode.
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    return std::make_pair(cp, n);
}

void encode(char32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::size_t PlayerName::length(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto d = decode(text, i);
        i += d ? d->second : 1; // a stray byte counts as one character
    }
    return count;
}

std::string PlayerName::upper(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto d = decode(text, i);
        if (!d) {
            out += text[i++];
            continue;
        }
        char32_t cp = d->first;
        if (cp >= 'a' && cp <= 'z')
            cp -= 'a' - 'A';
        else if (cp >= 0x80)
            cp = static_cast<char32_t>(capitals().toupper(static_cast<wchar_t>(cp)));
        encode(cp, out);
        i += d->second;
    }
    return out;
}

} // namespace zandor
