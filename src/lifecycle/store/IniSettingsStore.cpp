#include "IniSettingsStore.h"

#include "IniDocument.h"
#include "WholeFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringDecoder>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zandor {

namespace {

enum class FileState {
    Absent,  // nothing there: an empty store
    Read,    // the file's text
    Damaged, // a file that cannot be read at all, or is not text; data holds what could be read
    Blocked, // something that is not a file, or a place that cannot be looked at
    Unreadable, // a file this user may not read (its owner or mode): left alone
};

struct FileContents {
    FileState state = FileState::Absent;
    QByteArray data;
    int error = 0; // of an unreadable file
};

bool forbidden(int error) { return error == EACCES || error == EPERM; }

FileContents readFile(const QString& path, const FileFaults& faults)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? FileState::Absent : FileState::Blocked, {}};
    // Not opened unless it is a plain file: opening a pipe would wait for a writer.
    if (!S_ISREG(st.st_mode))
        return {FileState::Blocked, {}};
    if (const int injected = faults.readingError(path))
        return {forbidden(injected) ? FileState::Unreadable : FileState::Damaged, {}, injected};
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {forbidden(errno) ? FileState::Unreadable : FileState::Damaged, {}, errno};
    if (st.st_size > IniSettingsStore::kMaxFileSize) {
        ::close(fd);
        return {FileState::Damaged, {}};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {FileState::Damaged, {}};
    }
    // As large as it was, and a byte more to notice a file that grew meanwhile.
    QByteArray data = file.read(st.st_size + 1);
    if (data.size() > st.st_size && file.error() == QFileDevice::NoError)
        data += file.read(IniSettingsStore::kMaxFileSize + 1 - data.size());
    if (file.error() != QFileDevice::NoError || data.size() > IniSettingsStore::kMaxFileSize)
        return {FileState::Damaged, {}};
    // A settings file is text: a zero byte says it is something else, or was
    // partly overwritten with something else (saved as UTF-16, a disk block of
    // zeros after a crash). The lines that are still text can be read.
    if (data.contains('\0'))
        return {FileState::Damaged, std::move(data)};
    return {FileState::Read, std::move(data)};
}

// Moves a damaged file to a name beside it that nothing has yet; the new path,
// or empty when it could not be moved.
QString setAside(const QString& path)
{
    for (int n = 1; n <= 100; ++n) {
        QString aside = path + QStringLiteral(".damaged");
        if (n > 1)
            aside += QLatin1Char('.') + QString::number(n);
        if (QFileInfo(aside).exists() || QFileInfo(aside).isSymLink())
            continue;
        return QFile::rename(path, aside) ? aside : QString();
    }
    return {};
}

// A name or value as text, a U+FEFF at its start kept (QString::fromStdString
// would drop it as a byte-order mark).
QString text(const std::string& utf8)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}

QString lockPath(const QString& path) { return path + QStringLiteral(".lock"); }

bool writable(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }


} // namespace

bool IniSettingsStore::acquire(QLockFile& lock)
{
    // Something other than a lock file where the lock belongs (a folder) never
    // goes away by itself: not waited for.
    const QFileInfo place(lock.fileName());
    if (place.exists() && !place.isFile())
        return false;
    // Short steps rather than QLockFile's own doubling waits, so that two
    // programs saving at the same time take turns quickly. A lock left by a
    // program that died is taken over; a lock that cannot be made at all (no
    // permission, no space) is not waited for. Right after a wait for this lock
    // ran out, it is tried once only: the end of the game saves twice.
    lock.setStaleLockTime(kStaleLockMs);
    const std::string name = lock.fileName().toStdString();
    const auto now = std::chrono::steady_clock::now();
    const auto refused = lockRefused_.find(name);
    const bool waitedLately = refused != lockRefused_.end() && now - refused->second < kNoSecondWait;
    const QDeadlineTimer deadline(waitedLately ? 0 : kLockWaitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        if (deadline.hasExpired()) {
            lockRefused_[name] = std::chrono::steady_clock::now();
            return false;
        }
        QThread::msleep(2);
    }
    lockRefused_.erase(name);
    return true;
}

bool IniSettingsStore::failedWith(int error)
{
    lastError_ = error;
    return false;
}

void IniSettingsStore::tellUnreadable(const std::string& file, int error)
{
    if (!onUnreadableFile)
        return; // told at a later read, once someone listens
    {
        std::lock_guard lock(toldMutex_);
        if (!toldUnreadable_.insert(file).second)
            return;
    }
    onUnreadableFile(file, error);
}

IniSettingsStore::IniSettingsStore() : folder_(userConfigFolder()) {}

IniSettingsStore::IniSettingsStore(std::string configFolder) : folder_(std::move(configFolder)) {}

std::string IniSettingsStore::userConfigFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg).toStdString();
    return (QDir::homePath() + QStringLiteral("/.config")).toStdString();
}

std::string IniSettingsStore::filePath(const std::string& application) const
{
    if (application.empty() || application == "." || application == ".." ||
        application.find_first_of(std::string("/\0", 2)) != std::string::npos)
        return {};
    return folder_ + "/" + application + "/" + application + ".ini";
}

QByteArray IniSettingsStore::contents(const std::string& application)
{
    const std::string pathText = filePath(application);
    if (pathText.empty())
        return {};
    const QString path = QString::fromStdString(pathText);
    FileContents file = readFile(path, faults);
    if (file.state == FileState::Unreadable) {
        tellUnreadable(pathText, file.error);
        return {};
    }
    if (file.state == FileState::Damaged) {
        // Moved aside under the lock, so that no writer is replacing it
        // meanwhile; read once more there, it may just have been replaced.
        QString keptAs;
        {
            QLockFile lock(lockPath(path));
            if (acquire(lock)) {
                file = readFile(path, faults);
                if (file.state == FileState::Damaged)
                    keptAs = setAside(path);
            }
        }
        if (!keptAs.isEmpty() && onDamagedFile)
            onDamagedFile(pathText, keptAs.toStdString());
    }
    // What can be read, of a damaged file too.
    return file.data;
}

std::string IniSettingsStore::readSetting(const std::string& application, const std::string& section,
                                          const std::string& key)
{
    return readSettings(application, section, {key}).front();
}

std::vector<std::string> IniSettingsStore::readSettings(const std::string& application, const std::string& section,
                                                        const std::vector<std::string>& keys)
{
    std::vector<QString> names;
    names.reserve(keys.size());
    for (const std::string& key : keys)
        names.push_back(text(key));
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const QString& found : IniDocument::texts(contents(application), text(section), names))
        texts.push_back(found.toStdString());
    return texts;
}

bool IniSettingsStore::writeSetting(const std::string& application, const std::string& section,
                                    const std::string& key, const std::string& value)
{
    return writeSettings(application, section, {{key, value}});
}

bool IniSettingsStore::writeSettings(const std::string& application, const std::string& section,
                                     const Values& values)
{
    return updateSettings(application, section, {}, [&values](const std::vector<std::string>&) { return values; });
}

bool IniSettingsStore::updateSettings(const std::string& application, const std::string& section,
                                      const std::vector<std::string>& keys, const Change& change)
{
    const std::string pathText = filePath(application);
    if (pathText.empty())
        return failedWith(0);
    const QString path = QString::fromStdString(pathText);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return failedWith(WholeFile::diskFull(QFileInfo(QFileInfo(path).path()).path()) ? ENOSPC : 0);

    QString keptAs;
    int error = 0;
    {
        QLockFile lock(lockPath(path));
        if (!acquire(lock))
            return failedWith(WholeFile::diskFull(QFileInfo(path).path()) ? ENOSPC : 0);
        // Read again under the lock: other programs' keys written since are kept.
        FileContents file = readFile(path, faults);
        if (file.state == FileState::Blocked)
            return failedWith(0);
        if (file.state == FileState::Unreadable) {
            tellUnreadable(pathText, file.error);
            return failedWith(file.error); // never written over
        }
        if (file.state == FileState::Damaged) {
            keptAs = setAside(path);
            if (keptAs.isEmpty())
                return failedWith(0); // never written over
        }
        IniDocument doc(file.data); // what could be read of a damaged file goes on in the new one
        const QString sectionName = text(section);
        std::vector<std::string> present;
        present.reserve(keys.size());
        if (!keys.empty()) {
            std::vector<QString> names;
            for (const std::string& key : keys)
                names.push_back(text(key));
            for (const QString& found : IniDocument::texts(file.data, sectionName, names))
                present.push_back(found.toStdString());
        }
        const Values values = change(present);
        for (const auto& [key, value] : values)
            doc.setText(sectionName, text(key), text(value));
        error = WholeFile::replace(path, doc.toBytes(), WholeFile::Link::Follow, faults);
    }
    if (!keptAs.isEmpty() && onDamagedFile)
        onDamagedFile(pathText, keptAs.toStdString());
    if (error != 0)
        return failedWith(error);
    lastError_ = 0;
    return true;
}

bool IniSettingsStore::canWrite(const std::string& application)
{
    const std::string pathText = filePath(application);
    if (pathText.empty())
        return false;
    const QString path = QString::fromStdString(pathText);
    const QString folder = QFileInfo(path).path();
    // The application's folder, or the nearest one above it that exists (where
    // it would be made).
    QString existing = folder;
    while (!QFileInfo::exists(existing)) {
        const QString up = QFileInfo(existing).path();
        if (up == existing)
            return false;
        existing = up;
    }
    if (!QFileInfo(existing).isDir() || ::access(QFile::encodeName(existing).constData(), W_OK | X_OK) != 0)
        return failedWith(EACCES);
    if (WholeFile::diskFull(existing))
        return failedWith(ENOSPC);
    if (existing != folder)
        return true;
    // A read-only file is not replaced, nor one that cannot be read; a folder
    // where the file or its lock belongs never goes away by itself.
    const QFileInfo file(path), lock(lockPath(path));
    if (file.exists() && (!file.isFile() || !writable(path)))
        return failedWith(EACCES);
    if (file.isFile()) {
        const int unreadable = faults.readingError(path);
        if (unreadable != 0 || ::access(QFile::encodeName(path).constData(), R_OK) != 0)
            return failedWith(unreadable != 0 ? unreadable : EACCES);
    }
    if (lock.exists() && !lock.isFile())
        return failedWith(0);
    return true;
}

} // namespace zandor
