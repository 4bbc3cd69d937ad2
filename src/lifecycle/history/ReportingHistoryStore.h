#pragma once
// The history store as the game uses it: every call goes on to the store
// underneath, and the player is told once per run, in a message box, that the
// game history cannot be kept: already at the first read when the place it is
// kept in cannot be written to, or at the first write after one that failed.
// Play goes on either way.
#include "core/Dialogs.h"
#include "core/HistoryStore.h"

#include <functional>
#include <string>

namespace zandor {

class ReportingHistoryStore : public HistoryStore {
public:
    // location: where the histories are kept, as the player is told it.
    ReportingHistoryStore(HistoryStore& store, Dialogs& dialogs, std::string location);

    std::optional<std::string> read(int slot) override;
    bool write(int slot, const std::string& text) override;
    void remove(int slot) override { store_.remove(slot); }
    void setAside(int slot) override { store_.setAside(slot); }
    bool keeps() const override { return store_.keeps(); }
    bool canWrite() override { return store_.canWrite(); }
    int failures() const override { return store_.failures(); }
    int lastError() const override { return store_.lastError(); }

    // A slot's history file that this user may not read (left as it is, never
    // written over): told by its name, which also says the history cannot be kept.
    void unreadableFile(const std::string& file);

    // Why the history cannot be kept: a full disk (ENOSPC) is told as such.
    std::string cannotSaveText() const;
    static std::string unreadableText(const std::string& file);

    // Whether the player has already heard that the disk is full (from the
    // settings): a full disk is then not told a second time for the history.
    std::function<bool()> toldDiskFull;

private:
    void checkOnce();
    void tell();

    HistoryStore& store_;
    Dialogs& dialogs_;
    std::string location_;
    bool checked_ = false;
    bool told_ = false;
};

} // namespace zandor
