#pragma once
// The settings store as the game uses it: every call goes on to the store
// underneath, and the player hears of what would otherwise be lost without a
// word, in a message box:
// - once per run, that the game cannot be saved: when a write fails (a lock that
//   another program does not give up, a full disk, a folder that cannot be
//   written to), or already at the first read of an application whose place the
//   store says cannot be written to, so that the player knows before playing.
//   Play goes on either way.
// - once for each damaged settings file that the store moved aside, and once
//   for each file that this user may not read (which also says that the game
//   cannot be saved).
#include "core/Dialogs.h"
#include "core/SettingsStore.h"

#include <set>
#include <string>

namespace zandor {

class ReportingSettingsStore : public SettingsStore {
public:
    static constexpr const char* kTitle = "Slots_zandor";

    // location: where the settings are kept, as the player is told it.
    ReportingSettingsStore(SettingsStore& store, Dialogs& dialogs, std::string location);

    std::string readSetting(const std::string& application, const std::string& section,
                            const std::string& key) override;
    bool writeSetting(const std::string& application, const std::string& section, const std::string& key,
                      const std::string& value) override;
    std::vector<std::string> readSettings(const std::string& application, const std::string& section,
                                          const std::vector<std::string>& keys) override;
    bool writeSettings(const std::string& application, const std::string& section, const Values& values) override;
    bool updateSettings(const std::string& application, const std::string& section,
                        const std::vector<std::string>& keys, const Change& change) override;
    // Waits for the store's writes; tells the player when one failed.
    bool flush() override { return tellUnlessKept(store_.flush()); }
    bool canWrite(const std::string& application) override { return store_.canWrite(application); }
    int lastError() const override { return store_.lastError(); }

    // The store moved a settings file it could not read at all to keptAs.
    void damagedFileSetAside(const std::string& file, const std::string& keptAs);
    // The store met a file this user may not read (left as it is, never saved
    // over): told by its name, and it says that the game cannot be saved.
    void unreadableFile(const std::string& file);

    // Why the game cannot be saved: a full disk (ENOSPC) is told as such.
    std::string cannotSaveText() const;
    // Whether the player has been told that the disk is full.
    bool toldDiskFull() const { return toldDiskFull_; }
    static std::string damagedText(const std::string& file, const std::string& keptAs);
    static std::string unreadableText(const std::string& file);

private:
    void checkBeforeFirstRead(const std::string& application);
    // Tells the player the first time something cannot be kept; returns kept.
    bool tellUnlessKept(bool kept);

    SettingsStore& store_;
    Dialogs& dialogs_;
    std::string location_;
    std::set<std::string> checked_; // applications already asked canWrite
    bool toldCannotSave_ = false;
    bool toldDiskFull_ = false;
};

} // namespace zandor
