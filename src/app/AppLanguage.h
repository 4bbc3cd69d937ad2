#pragma once
// The language the game speaks: the one the player chose in the options (kept
// in the store under zandorslot/options/language), else the first of the
// desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the game is
// shipped in, else English. English is the texts as written in the code; any
// other language is loaded from the program's own :/i18n/zandor_<code>.qm, with
// Qt's own words (the dialogs' buttons) from the system's Qt translations, and
// sets the decimal sign and digit grouping of the numbers shown (the game's own
// and, through Qt's default locale, the history window's).
#include <QString>
#include <QStringList>

namespace zandor {

class SettingsStore;

class AppLanguage {
public:
    static constexpr const char* kSection = "options";
    static constexpr const char* kKey = "language";

    // "en" and the languages carried inside the program, in that order.
    static QStringList shipped();
    // A language's own name for itself ("Deutsch").
    static QString nativeName(const QString& code);
    // The first of the desktop's languages the game speaks ("en" for the C locale).
    static QString fromDesktop();
    // The player's choice in the store; empty when there is none (or one the
    // game does not speak), which follows the desktop.
    static QString stored(SettingsStore& store);
    static bool store(SettingsStore& store, const QString& code);
    // Speaks the language from now on: the texts made after this call, the
    // numbers, and (once the application exists) Qt's own words.
    static void use(const QString& code);
    // The language in use ("en" before any use).
    static QString current();
};

} // namespace zandor
