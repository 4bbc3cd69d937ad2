#pragma once
// The game histories on disk: one file per player slot,
// <folder>/player<N>.history, where the folder is $XDG_STATE_HOME/zandorslot, or
// ~/.local/state/zandorslot when that is unset or not an absolute path. A file
// is named by the slot's number only, never by anything the player typed.
//
// A write goes to a temporary file beside the slot's file, is flushed to disk
// and renamed over it (QSaveFile), so a program killed at any moment leaves the
// previous history or the new one whole. A symbolic link in a slot's place is
// read through, and replaced by a file of our own at the next write. A file that could not be understood is
// moved aside to <file>.damaged (or .damaged.2 and so on, never over an earlier one).
#include "core/HistoryStore.h"

#include <QString>

#include <functional>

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
    // The folder is there (made if need be) and can be written to.
    bool canWrite() override;

    // Told of a file moved aside (its name, and the name it is kept under).
    std::function<void(const QString& file, const QString& keptAs)> onDamagedFile;

    QString fileOf(int slot) const;
    const QString& folder() const { return folder_; }
    static QString defaultFolder();

private:
    QString folder_;
};

} // namespace zandor
