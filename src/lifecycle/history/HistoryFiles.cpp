#include "HistoryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zandor {

QString HistoryFiles::defaultFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/zandorslot");
}

HistoryFiles::HistoryFiles() : folder_(defaultFolder()) {}

QString HistoryFiles::fileOf(int slot) const
{
    return folder_ + QStringLiteral("/player%1.history").arg(slot);
}

std::optional<std::string> HistoryFiles::read(int slot)
{
    QFile file(fileOf(slot));
    if (!file.exists())
        return std::nullopt;
    if (!QFileInfo(file).isFile() || file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly))
        return std::string(); // not a history: read as damaged
    const QByteArray bytes = file.readAll();
    return bytes.toStdString();
}

bool HistoryFiles::write(int slot, const std::string& text)
{
    if (!QDir().mkpath(folder_))
        return false;
    // A link in the file's place is replaced by a file of our own: the history
    // is never written through it to wherever it points.
    const QString path = fileOf(slot);
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool HistoryFiles::canWrite()
{
    const QFileInfo folder(folder_);
    return QDir().mkpath(folder_) && folder.isDir() && folder.isWritable();
}

void HistoryFiles::remove(int slot) { QFile::remove(fileOf(slot)); }

void HistoryFiles::setAside(int slot)
{
    const QString path = fileOf(slot);
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged.%1").arg(n);
    if (!QFile::rename(path, aside)) {
        QFile::remove(path); // never in the way of the next game
        return;
    }
    if (onDamagedFile)
        onDamagedFile(path, aside);
}

} // namespace zandor
