/*
 * Writes a file's new bytes into a temporary file made by mkostemp beside it. It sets the mode,
 * writes all the bytes, syncs the data, closes the file and renames it over the target, then
 * fsyncs the folder. It returns an error number, or 0 on success. The temporary file is removed on
 * any failure before the rename.
 */
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zandor {

namespace {

// These are the characters allowed in the part that mkostemp fills in.
bool randomChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The mode a new file is made with (0666 less the umask), read without changing
// the umask (which other threads may be relying on).
mode_t newFileMode()
{
    // 022 is used when the status file or its Umask line cannot be read. With a umask of 027, the
    // mode is 0666 & ~027 = 0640.
    mode_t mask = 022;
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[128];
        while (std::fgets(line, sizeof line, status))
            if (unsigned m = 0; std::sscanf(line, "Umask: %o", &m) == 1) {
                mask = static_cast<mode_t>(m);
                break;
            }
        std::fclose(status);
    }
    return 0666 & ~mask;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that makes no progress is reported as ENOSPC, so the caller still gets a cause.
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

} // namespace

bool WholeFile::isTemporaryOf(const std::string& name, const std::string& base)
{
    const std::string start = "." + base + kTemporaryMark;
    // For base "p.ini", the name ".p.ini.zandor-tmp-aB3x9Z" passes. A name with another length, or
    // a non-alphanumeric character in the last six, does not.
    if (name.size() != start.size() + kRandomPart || name.compare(0, start.size(), start) != 0)
        return false;
    for (std::size_t i = start.size(); i < name.size(); ++i)
        if (!randomChar(name[i]))
            return false;
    return true;
}

bool WholeFile::diskFull(const QString& folder)
{
    struct statvfs fs = {};
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return false;
    // Root may use reserved blocks and entries, so its counts include them; other users get only
    // what is available to them.
    const auto blocks = ::geteuid() == 0 ? fs.f_bfree : fs.f_bavail;
    const auto entries = ::geteuid() == 0 ? fs.f_ffree : fs.f_favail;
    // A file system that reports 0 total entries has no entry limit, so only its blocks can show
    // it as full.
    return blocks == 0 || (fs.f_files > 0 && entries == 0);
}

int WholeFile::replace(const QString& given, const QByteArray& bytes, Link link, const FileFaults& faults)
{
    // An injected error returns before anything on disk is touched.
    if (const int injected = faults.writingError(given))
        return injected;
    QString path = given;
    if (link == Link::Follow && QFileInfo(given).isSymLink()) {
        // canonicalFilePath resolves a whole chain of links down to the final file.
        path = QFileInfo(given).canonicalFilePath();
        if (path.isEmpty()) // a link to nothing: the file is made where it points
            path = QFileInfo(given).symLinkTarget();
    }
    const QFileInfo info(path);
    QByteArray temporary =
        QFile::encodeName(info.path() + QStringLiteral("/.") + info.fileName() + QLatin1String(kTemporaryMark)) +
        QByteArray(static_cast<qsizetype>(kRandomPart), 'X');
    const QByteArray target = QFile::encodeName(path);
    struct stat old = {};
    // lstat does not follow links. So with Link::Replace a link is never tested for write access,
    // and it gets a new file's mode.
    if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode) && ::access(target.constData(), W_OK) != 0)
        return errno; // read-only: left as it is
    // mkostemp makes the file readable and writable only by its owner, hence the fchmod that
    // follows.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    // 07777 keeps the setuid, setgid and sticky bits of the old file along with its permissions.
    const mode_t mode = S_ISREG(old.st_mode) ? (old.st_mode & 07777) : newFileMode();
    int error = 0;
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes) || ::fdatasync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // The temporary file sits in the target's folder, so the rename stays within one file system.
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return error;
    }
    // The rename itself made durable: the folder's entry flushed too.
    const int folder = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failed open or fsync of the folder is ignored: the file is already replaced, so 0 is
    // returned.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return 0;
}

} // namespace zandor
