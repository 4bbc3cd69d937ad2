/*
 * Finds and opens the loadable module that builds the history window, and resolves its one maker
 * function.
 */
#include "HistoryModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace zandor {

QString HistoryModule::besideProgram()
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString beside = dir + QStringLiteral("/libzandor-history.so");
#ifdef ZANDOR_HISTORY_FROM_BIN
    // The build-time relative folder is used only when no module sits beside the program.
    if (!QFileInfo::exists(beside))
        return QDir::cleanPath(dir + QStringLiteral("/" ZANDOR_HISTORY_FROM_BIN "/libzandor-history.so"));
#endif
    return beside;
}

MakeHistoryWindow HistoryModule::load(const QString& file)
{
    QLibrary library(file);
    // Null when the file cannot be loaded or lacks the symbol; resolve loads the library itself.
    return reinterpret_cast<MakeHistoryWindow>(library.resolve(kMakeHistoryWindow));
}

} // namespace zandor
