/*
 * Finds the game's help page on disk and gives it as a file address: folders() lists three
 * candidate folders in a fixed order, and address() walks them for the first index.html that
 * exists.
 */
#include "HelpPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#ifndef ZANDOR_HELP_FROM_BIN
// Both fallbacks can be set when building; this one is relative to the program's folder, and
// cleanPath folds its dot-dot steps.
#define ZANDOR_HELP_FROM_BIN "../share/zandor-slots/help"
#endif
#ifndef ZANDOR_HELP_INSTALLED
#define ZANDOR_HELP_INSTALLED "/usr/local/share/zandor-slots/help"
#endif

namespace zandor {

namespace {
const QString kPage = QStringLiteral("index.html");
}

QStringList HelpPage::folders()
{
    const QString bin = QCoreApplication::applicationDirPath();
    return {QDir(bin).filePath(QStringLiteral("help")), QDir::cleanPath(QDir(bin).filePath(ZANDOR_HELP_FROM_BIN)),
            QStringLiteral(ZANDOR_HELP_INSTALLED)};
}

QString HelpPage::address()
{
    const QStringList places = folders();
    for (const QString& folder : places) {
        const QString page = QDir(folder).filePath(kPage);
        if (QFileInfo(page).isFile())
            return QUrl::fromLocalFile(page).toString();
    }
    // When no copy is found, the installed folder's page is still returned.
    return QUrl::fromLocalFile(QDir(places.last()).filePath(kPage)).toString();
}

} // namespace zandor
