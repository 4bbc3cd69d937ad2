#pragma once
// The player's language. Every text the game shows or speaks is written in the
// code in English, with a context that names where it shows:
//
//     //: A note for the translator where the text is short or ambiguous.
//     label.setText(Translation::fill(ZT("Gamble", "Suit Win = %1"), {Money::coins(4 * stake)}));
//
// ZT gives the text in the player's language, fill puts in its %1, %2 ...; the
// translation tools collect every ZT and ZT_NOOP (a text marked where it is
// written and translated where it is used, with Translation::text). Until the
// program installs its translations (the tests, the tools) every text is its
// English source, unchanged.
#include <string>
#include <vector>

namespace zandor {

class Translation {
public:
    // The text in the player's language; empty when there is none.
    using Lookup = std::string (*)(const char* context, const char* source);

    static void install(Lookup lookup);
    static std::string text(const char* context, const char* source);
    // The text with %1, %2 ... replaced by the values in order.
    static std::string fill(std::string text, const std::vector<std::string>& values);
};

} // namespace zandor

#define ZT(context, source) ::zandor::Translation::text(context, source)
#define ZT_NOOP(context, source) source
