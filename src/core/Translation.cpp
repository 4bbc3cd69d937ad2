/*
 * Gives a text in the installed translation, falling back to its English source, and fills its
 * numbered places %1 to %9 with values.
 */
#include "Translation.h"

#include <atomic>

namespace zandor {

namespace {
std::atomic<Translation::Lookup> gLookup{nullptr};
} // namespace

void Translation::install(Lookup lookup) { gLookup.store(lookup); }

std::string Translation::text(const char* context, const char* source)
{
    // An empty translation counts as none, so the English source is shown instead.
    if (const Lookup lookup = gLookup.load()) {
        std::string translated = lookup(context, source);
        if (!translated.empty())
            return translated;
    }
    return source;
}

std::string Translation::fill(std::string text, const std::vector<std::string>& values)
{
    // One pass from the left, so a value that holds "%2" is never filled in again.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only one digit is read after %, so "%10" is %1 followed by "0"; with two values, "%3"
        // stays as written.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = std::size_t(text[i + 1] - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace zandor
