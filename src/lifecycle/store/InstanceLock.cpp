#include "InstanceLock.h"

#include <QDir>
#include <QFileInfo>

namespace zandor {

namespace {
// A lock file that names no program (its program died between making it and
// writing its name, or a just-started game is writing it now) is taken over
// once it is this old.
constexpr int kUnnamedLockMs = 5000;
} // namespace

InstanceLock::InstanceLock(const std::string& folder) : lock_(QString::fromStdString(lockFile(folder)))
{
    // Never stale by age: a game runs for hours. A dead program's lock is still
    // recognised by its process id.
    lock_.setStaleLockTime(0);
    QDir().mkpath(QString::fromStdString(folder));
    if (lock_.tryLock(0)) {
        state_ = State::Held;
        return;
    }
    if (lock_.error() != QLockFile::LockFailedError || !QFileInfo(lock_.fileName()).isFile()) {
        state_ = State::Unavailable;
        return;
    }
    if (!lock_.getLockInfo(nullptr, nullptr, nullptr)) {
        lock_.setStaleLockTime(kUnnamedLockMs);
        if (lock_.tryLock(0)) {
            state_ = State::Held;
            return;
        }
    }
    state_ = State::HeldElsewhere;
}

} // namespace zandor
