#pragma once
// One running game per user and settings folder. Two games on the same player
// records would each save the record they loaded at the start and overwrite what
// the other played, so a game takes this lock before it reads the store and
// holds it until it has saved for the last time.
//
// The lock is a QLockFile, <folder>/running.lock, holding the program's process
// id: a lock whose program has ended, also by a crash or a kill, is taken over;
// one whose program still runs is never taken, however old. A lock file needs
// room on the disk and a folder that can be written to, so the game also holds
// an flock on the settings folder (the folder above the game's own), which needs
// neither: when the lock file cannot be made (a full disk, a read-only folder)
// a second game is still kept out, and a game that cannot take either lock
// does not play over what another one might be playing.
#include <QLockFile>

#include <string>

namespace zandor {

class InstanceLock {
public:
    enum class State {
        Held,          // this program is the running game
        HeldElsewhere, // another game runs on the same settings
        Unavailable,   // neither lock can be had, and no other game is seen
    };

    // Takes the lock in folder, making the folder as needed.
    explicit InstanceLock(const std::string& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    // Whether the lock file itself could be made (else only the folder is locked).
    bool fileHeld() const { return fileHeld_; }
    // Lets go before the end of the program (the destructor does it too).
    void release();

    static std::string lockFile(const std::string& folder) { return folder + "/running.lock"; }

private:
    // The flock on the settings folder: true when held, false when another
    // program holds it; errno-like failure in folderError_.
    bool lockFolder(const std::string& folder);

    QLockFile lock_;
    int folderFd_ = -1;
    int folderError_ = 0;
    bool fileHeld_ = false;
    State state_ = State::Unavailable;
};

} // namespace zandor
