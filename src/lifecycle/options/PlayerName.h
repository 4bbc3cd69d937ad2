#pragma once
// A player's name as the options window handles it: typed as UTF-8 text, at
// most 12 characters long, shown upper-cased.
#include <cstddef>
#include <string>

namespace zandor {

class PlayerName {
public:
    static constexpr std::size_t kMaxLength = 12;

    // The number of characters (not bytes) of the text.
    static std::size_t length(const std::string& text);
    // The text with every letter that has a capital replaced by it ("Zoë" gives
    // "ZOË"); characters without one, and bytes that are not UTF-8, are kept.
    static std::string upper(const std::string& text);
};

} // namespace zandor
