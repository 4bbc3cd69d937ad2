#include "IniSettingsStore.h"

#include "IniDocument.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

#include <optional>

#include <unistd.h>

namespace zandor {

namespace {

// The file's contents; an absent file is empty, an oversized one too. Nothing
// when the file exists but cannot be read.
std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (QFileInfo::exists(path))
            return std::nullopt;
        return QByteArray();
    }
    QByteArray data = file.read(IniSettingsStore::kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    if (data.size() > IniSettingsStore::kMaxFileSize)
        return QByteArray();
    return data;
}

bool acquire(QLockFile& lock)
{
    // Short steps rather than QLockFile's own doubling waits, so that two
    // programs saving at the same time take turns quickly. A lock left by a
    // program that died is taken over.
    const QDeadlineTimer deadline(IniSettingsStore::kLockWaitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

} // namespace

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

std::string IniSettingsStore::readSetting(const std::string& application, const std::string& section,
                                          const std::string& key)
{
    const std::string path = filePath(application);
    if (path.empty())
        return {};
    const std::optional<QByteArray> data = readWhole(QString::fromStdString(path));
    if (!data)
        return {};
    return IniDocument(*data).text(QString::fromStdString(section), QString::fromStdString(key)).toStdString();
}

bool IniSettingsStore::writeSetting(const std::string& application, const std::string& section,
                                    const std::string& key, const std::string& value)
{
    const std::string pathText = filePath(application);
    if (pathText.empty())
        return false;
    const QString path = QString::fromStdString(pathText);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;

    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    if (!acquire(lock))
        return false;
    // Read again under the lock: other programs' keys written since are kept.
    const std::optional<QByteArray> data = readWhole(path);
    if (!data)
        return false; // a file that cannot be read is not overwritten
    IniDocument doc(*data);
    doc.setText(QString::fromStdString(section), QString::fromStdString(key), QString::fromStdString(value));
    const QByteArray bytes = doc.toBytes();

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

} // namespace zandor
