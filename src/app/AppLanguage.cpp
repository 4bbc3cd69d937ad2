/*
 * Chooses the game's language and puts it into effect. shipped() lists the languages from the
 * catalogues in :/i18n; fromDesktop() and stored() pick a code from that list. use() loads the
 * catalogue and sets the number forms for Money and Qt's default locale. The translators and the
 * code in use live in one shared Loaded state, which use() changes and current() and lookup()
 * read. use() may run before the application exists: the catalogues then load and lookup()
 * answers, but nothing is installed in Qt until a later call.
 */
#include "AppLanguage.h"

#include "core/SettingsStore.h"
#include "core/Translation.h"
#include "lifecycle/store/PlayerRecord.h"
#include "window/Money.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zandor {

namespace {
constexpr const char* kResources = ":/i18n";

// The translators stay installed in the application after use() returns, so they live in one
// function-local static rather than in use().
struct Loaded {
    QString code = QStringLiteral("en");
    QTranslator game;
    QTranslator qt;
    bool installed = false;
};

Loaded& loaded()
{
    static Loaded l;
    return l;
}

// The hook given to Translation reads the game's loaded catalogue directly, not through the
// application's installed translators, so it answers whether or not those are installed.
std::string lookup(const char* context, const char* source)
{
    return loaded().game.translate(context, source).toStdString();
}

// The language part of a locale name ("de" of "de_DE.UTF-8", "de-AT").
QString languageOf(const QString& name)
{
    // Each cut keeps what comes before the mark: "de_CH.UTF-8" gives "de", "de-AT" gives "de", and
    // "C.UTF-8" gives "c".
    return name.section(QLatin1Char('_'), 0, 0)
        .section(QLatin1Char('-'), 0, 0)
        .section(QLatin1Char('.'), 0, 0)
        .toLower();
}
} // namespace

QStringList AppLanguage::shipped()
{
    QStringList codes{QStringLiteral("en")};
    QDirIterator it(QString::fromLatin1(kResources), {QStringLiteral("zandor_*.qm")}, QDir::Files);
    QStringList others;
    while (it.hasNext()) {
        const QString name = it.nextFileInfo().completeBaseName();
        // completeBaseName drops only the last suffix, so "zandor_de.qm" gives "zandor_de", and
        // cutting the prefix leaves "de".
        others << name.mid(int(qstrlen("zandor_")));
    }
    others.sort();
    return codes + others;
}

QString AppLanguage::nativeName(const QString& code)
{
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    // Some languages name themselves with their main country ("español de
    // España"): the language alone is its first word.
    if (!locale.nativeTerritoryName().isEmpty() && name.endsWith(locale.nativeTerritoryName()))
        name = name.section(QLatin1Char(' '), 0, 0);
    // A language Qt cannot name falls back to its code; otherwise only the first letter is raised,
    // so "español" becomes "Español".
    return name.isEmpty() ? code : name.left(1).toUpper() + name.mid(1);
}

QString AppLanguage::fromDesktop()
{
    const QStringList ours = shipped();
    // uiLanguages reads LANGUAGE (a list, most wanted first), then LC_ALL,
    // LC_MESSAGES and LANG.
    for (const QString& wanted : QLocale::system().uiLanguages()) {
        const QString code = languageOf(wanted);
        // The C and POSIX locales are taken as a plain English desktop, so the later entries of
        // the list are not looked at.
        if (code == QLatin1String("c") || code == QLatin1String("posix"))
            return QStringLiteral("en");
        if (ours.contains(code))
            return code;
    }
    return QStringLiteral("en");
}

QString AppLanguage::stored(SettingsStore& store)
{
    const QString code = QString::fromStdString(store.readSetting(PlayerRecord::kGame, kSection, kKey));
    // An empty setting, or a code the game does not ship, becomes empty, and the caller then
    // follows the desktop.
    return shipped().contains(code) ? code : QString();
}

bool AppLanguage::store(SettingsStore& store, const QString& code)
{
    return store.writeSetting(PlayerRecord::kGame, kSection, kKey, code.toStdString());
}

void AppLanguage::use(const QString& code)
{
    Loaded& l = loaded();
    // An earlier language's translators come out first, so that only the new catalogue answers;
    // without an application none were installed.
    if (l.installed && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&l.game);
        QCoreApplication::removeTranslator(&l.qt);
        l.installed = false;
    }
    // A catalogue that fails to load leaves the game in English, the same as an empty code or
    // "en".
    const bool english = code.isEmpty() || code == QLatin1String("en") ||
                         !l.game.load(QStringLiteral("zandor_") + code, QString::fromLatin1(kResources));
    l.code = english ? QStringLiteral("en") : code;
    if (english) {
        // Without a lookup, Translation keeps the texts as written in the code.
        Translation::install(nullptr);
        // The money and numbers keep their English forms: "$ 12.5", "12345".
        Money::setDecimalSeparator(".");
        Money::setGroupSeparator("");
        QLocale english(QLocale::English, QLocale::UnitedStates);
        english.setNumberOptions(QLocale::OmitGroupSeparator);
        QLocale::setDefault(english);
        return;
    }
    (void)l.qt.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Translation::install(&lookup);
    // The desktop's own forms when it speaks this language (de_CH groups with
    // an apostrophe), else the language's.
    const QLocale system = QLocale::system();
    // A desktop in en_US with code "de" gets QLocale("de"); a desktop in de_CH keeps its own
    // locale with its apostrophe grouping.
    const QLocale locale = languageOf(system.name()) == code ? system : QLocale(code);
    QLocale::setDefault(locale); // the history window's numbers and dates
    Money::setDecimalSeparator(locale.decimalPoint().toStdString());
    Money::setGroupSeparator(
        locale.numberOptions() & QLocale::OmitGroupSeparator ? std::string() : locale.groupSeparator().toStdString());
    // Before the application exists, installed stays false, so the next use() has nothing to
    // remove.
    if (QCoreApplication::instance()) {
        QCoreApplication::installTranslator(&l.game);
        if (!l.qt.isEmpty())
            QCoreApplication::installTranslator(&l.qt);
        l.installed = true;
    }
}

QString AppLanguage::current() { return loaded().code; }

} // namespace zandor
