#pragma once
// The game histories on disk: one file per player slot,
// <folder>/player<N>.history, where the folder is $XDG_STATE_HOME/zandorslot, or
// ~/.local/state/zandorslot when that is unset or not an absolute path. A file
// is named by the slot's number only, never by anything the player typed.
//
// A write goes to a temporary file beside the slot's file
// (".player<N>.history.zandor-tmp-XXXXXX"), is flushed to disk and renamed over
// it (WholeFile), so a program killed at any moment or a full disk leaves the
// previous history or the new one whole. A symbolic link in a slot's place is
// read through, and replaced by a file of our own at the next write. An empty
// file is a history without games. A file that this user may not read (its
// owner or mode forbid it) is left as it is: it reads as no history, is reported
// once through onUnreadableFile, and is never written over. A file that could
// not be understood is moved aside to <file>.damaged (or .damaged.2 and so on,
// never over an earlier one).
#include "core/HistoryStore.h"
#include "lifecycle/store/FileFaults.h"

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <set>

namespace zandor {

class HistoryFiles : public HistoryStore {
public:
    // A history larger than this is not one (1,000 games of the longest kind fit).
    static constexpr long long kMaxFileSize = 16LL << 20;

    // The per-user state folder, as found now.
    HistoryFiles();
    explicit HistoryFiles(QString folder) : folder_(std::move(folder)) {}

    std::optional<std::string> read(int slot) override;
    bool write(int slot, const std::string& text) override;
    void remove(int slot) override;
    void setAside(int slot) override;
    // The folder is there (made if need be), can be written to, and the disk
    // has room.
    bool canWrite() override;
    int lastError() const override { return lastError_; }

    // Told of a file moved aside (its name, and the name it is kept under).
    std::function<void(const QString& file, const QString& keptAs)> onDamagedFile;
    // Told once of each file that this user may not read, with the error number.
    std::function<void(const QString& file, int error)> onUnreadableFile;
    // Errors to meet instead of the file system's (tests).
    FileFaults faults;

    QString fileOf(int slot) const;
    const QString& folder() const { return folder_; }
    static QString defaultFolder();

private:
    bool failedWith(int error);

    QString folder_;
    std::atomic<int> lastError_{0};
    std::mutex unreadableMutex_; // read on the window's thread, written on the writer's
    std::set<int> unreadable_;   // slots whose file may not be read: never written
    std::set<int> told_;         // of those, the ones told of
};

} // namespace zandor
