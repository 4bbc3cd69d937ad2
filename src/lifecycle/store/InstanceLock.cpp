#include "InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zandor {

namespace {
// A lock file that names no program (its program died between making it and
// writing its name, or a just-started game is writing it now) is taken over
// once it is this old.
constexpr int kUnnamedLockMs = 5000;
} // namespace

bool InstanceLock::lockFolder(const std::string& folder)
{
    // The folder above the game's own: it is there whenever the game's is, and
    // also when the game's could not be made.
    QString place = QFileInfo(QString::fromStdString(folder)).path();
    QDir().mkpath(place);
    while (!QFileInfo(place).isDir() && QFileInfo(place).path() != place)
        place = QFileInfo(place).path();
    folderFd_ = ::open(QFile::encodeName(place).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) {
        folderError_ = errno;
        return true; // cannot be locked: no sign of another game either
    }
    if (::flock(folderFd_, LOCK_EX | LOCK_NB) == 0)
        return true;
    const int error = errno;
    ::close(folderFd_);
    folderFd_ = -1;
    folderError_ = error;
    return error != EWOULDBLOCK;
}

InstanceLock::InstanceLock(const std::string& folder) : lock_(QString::fromStdString(lockFile(folder)))
{
    if (!lockFolder(folder)) {
        state_ = State::HeldElsewhere;
        return;
    }
    const bool folderHeld = folderFd_ >= 0;
    // Never stale by age: a game runs for hours. A dead program's lock is still
    // recognised by its process id.
    lock_.setStaleLockTime(0);
    QDir().mkpath(QString::fromStdString(folder));
    fileHeld_ = lock_.tryLock(0);
    if (!fileHeld_ && lock_.error() == QLockFile::LockFailedError && QFileInfo(lock_.fileName()).isFile()) {
        if (!lock_.getLockInfo(nullptr, nullptr, nullptr)) {
            lock_.setStaleLockTime(kUnnamedLockMs);
            fileHeld_ = lock_.tryLock(0);
        }
        if (!fileHeld_) {
            state_ = State::HeldElsewhere; // a lock file whose program runs
            return;
        }
    }
    state_ = fileHeld_ || folderHeld ? State::Held : State::Unavailable;
}

InstanceLock::~InstanceLock() { release(); }

void InstanceLock::release()
{
    if (fileHeld_)
        lock_.unlock();
    fileHeld_ = false;
    if (folderFd_ >= 0)
        ::close(folderFd_); // lets go of the flock
    folderFd_ = -1;
}

} // namespace zandor
