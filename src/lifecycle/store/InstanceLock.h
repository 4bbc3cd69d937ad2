#pragma once
// One running game per user and settings folder. Two games on the same player
// records would each save the record they loaded at the start and overwrite what
// the other played, so a game takes this lock before it reads the store and
// holds it until it has saved for the last time.
//
// The lock is a QLockFile, <folder>/running.lock, holding the program's process
// id: a lock whose program has ended, also by a crash or a kill, is taken over;
// one whose program still runs is never taken, however old.
#include <QLockFile>

#include <string>

namespace zandor {

class InstanceLock {
public:
    enum class State {
        Held,          // this program is the running game
        HeldElsewhere, // another game runs on the same settings
        Unavailable,   // the lock cannot be made (a read-only folder): nothing to tell
    };

    // Takes the lock in folder, making the folder as needed.
    explicit InstanceLock(const std::string& folder);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    // Lets go before the end of the program (the destructor does it too).
    void release() { lock_.unlock(); }

    static std::string lockFile(const std::string& folder) { return folder + "/running.lock"; }

private:
    QLockFile lock_;
    State state_ = State::Unavailable;
};

} // namespace zandor
