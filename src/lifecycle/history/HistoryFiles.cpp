#include "HistoryFiles.h"

#include "lifecycle/store/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zandor {

namespace {

bool forbidden(int error) { return error == EACCES || error == EPERM; }


} // namespace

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

bool HistoryFiles::failedWith(int error)
{
    lastError_ = error;
    return false;
}

std::optional<std::string> HistoryFiles::read(int slot)
{
    const QString path = fileOf(slot);
    const QByteArray name = QFile::encodeName(path);
    struct stat st = {};
    if (::stat(name.constData(), &st) != 0)
        return std::nullopt;
    if (!S_ISREG(st.st_mode) || st.st_size > kMaxFileSize)
        return std::string(); // not a history: read as damaged
    int error = faults.readingError(path);
    const int fd = error != 0 ? -1 : ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && error == 0)
        error = errno;
    if (fd < 0 && forbidden(error)) {
        // Not ours to read: left as it is, and never written over.
        bool tell = false;
        {
            std::lock_guard lock(unreadableMutex_);
            unreadable_.insert(slot);
            tell = onUnreadableFile && told_.insert(slot).second; // else told at a later read
        }
        if (tell)
            onUnreadableFile(path, error);
        return std::nullopt;
    }
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return std::string(); // cannot be read: damaged
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return std::nullopt; // an empty file (a write cut off long ago): no games yet
    return bytes.toStdString();
}

bool HistoryFiles::write(int slot, const std::string& text)
{
    {
        std::lock_guard lock(unreadableMutex_);
        if (unreadable_.count(slot))
            return failedWith(EACCES);
    }
    if (!QDir().mkpath(folder_))
        return failedWith(WholeFile::diskFull(QFileInfo(folder_).path()) ? ENOSPC : EACCES);
    // A link in the file's place is replaced by a file of our own: the history
    // is never written through it to wherever it points.
    const int error = WholeFile::replace(fileOf(slot), QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                                         WholeFile::Link::Replace, faults);
    if (error != 0)
        return failedWith(error);
    lastError_ = 0;
    return true;
}

bool HistoryFiles::canWrite()
{
    const QFileInfo folder(folder_);
    if (!QDir().mkpath(folder_) || !folder.isDir() || !folder.isWritable())
        return failedWith(WholeFile::diskFull(QFileInfo(folder_).path()) ? ENOSPC : EACCES);
    if (WholeFile::diskFull(folder_))
        return failedWith(ENOSPC);
    return true;
}

void HistoryFiles::remove(int slot)
{
    {
        std::lock_guard lock(unreadableMutex_);
        if (unreadable_.count(slot))
            return; // not ours to remove either
    }
    QFile::remove(fileOf(slot));
}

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
