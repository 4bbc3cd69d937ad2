#include "IniSettingsStore.h"

#include "IniDocument.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QThread>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace zandor {

namespace {

enum class FileState {
    Absent,  // nothing there: an empty store
    Read,    // the file's text
    Damaged, // a file that cannot be read at all, or is not text; data holds what could be read
    Blocked, // something that is not a file, or a place that cannot be looked at
};

struct FileContents {
    FileState state = FileState::Absent;
    QByteArray data;
};

FileContents readFile(const QString& path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? FileState::Absent : FileState::Blocked, {}};
    // Not opened unless it is a plain file: opening a pipe would wait for a writer.
    if (!S_ISREG(st.st_mode))
        return {FileState::Blocked, {}};
    if (st.st_size > IniSettingsStore::kMaxFileSize)
        return {FileState::Damaged, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileState::Damaged, {}};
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

// Replaces the file with bytes, or leaves it as it was.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    // QSaveFile puts a cut-off file in place when the disk fills up during a
    // buffered flush or a short write, so the write is unbuffered, checked in
    // full, and made durable here; only a complete file is renamed over the old.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (out.write(bytes) != bytes.size() || ::fdatasync(out.handle()) != 0) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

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
    FileContents file = readFile(path);
    if (file.state == FileState::Damaged) {
        // Moved aside under the lock, so that no writer is replacing it
        // meanwhile; read once more there, it may just have been replaced.
        QString keptAs;
        {
            QLockFile lock(lockPath(path));
            if (acquire(lock)) {
                file = readFile(path);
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
        return false;
    const QString path = QString::fromStdString(pathText);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;

    QString keptAs;
    bool written = false;
    {
        QLockFile lock(lockPath(path));
        if (!acquire(lock))
            return false;
        // Read again under the lock: other programs' keys written since are kept.
        FileContents file = readFile(path);
        if (file.state == FileState::Blocked)
            return false;
        if (file.state == FileState::Damaged) {
            keptAs = setAside(path);
            if (keptAs.isEmpty())
                return false; // never written over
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
        written = writeWhole(path, doc.toBytes());
    }
    if (!keptAs.isEmpty() && onDamagedFile)
        onDamagedFile(pathText, keptAs.toStdString());
    return written;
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
        return false;
    if (existing != folder)
        return true;
    // A read-only file is not replaced; a folder where the file or its lock
    // belongs never goes away by itself.
    const QFileInfo file(path), lock(lockPath(path));
    if (file.exists() && (!file.isFile() || !writable(path)))
        return false;
    return !lock.exists() || lock.isFile();
}

} // namespace zandor
