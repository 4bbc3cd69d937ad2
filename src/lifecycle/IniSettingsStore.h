#pragma once
// The settings store on disk: one INI file per application in the per-user
// configuration folder, <folder>/<application>/<application>.ini, where the
// folder is $XDG_CONFIG_HOME, or ~/.config when that is unset or not an absolute
// path. The files are in the INI layout of QSettings, so another program of the
// family finds and reads them by the same rule.
//
// Every write is a whole-file update under the file's lock: the file is read
// afresh, the one key changed, and the result written to a temporary file,
// flushed to disk and renamed over the old one. A write cut off at any point
// leaves the previous file in place, and writers of other programs never lose
// each other's keys (the last writer of a key wins). The lock is the one that
// QSettings takes, <file>.lock, so programs that write through QSettings wait
// for this one and the other way round. Readers need no lock: they always see a
// complete file.
#include "core/SettingsStore.h"

#include <string>

namespace zandor {

class IniSettingsStore : public SettingsStore {
public:
    // Files larger than this are not settings files: they read as empty and a
    // write starts them afresh.
    static constexpr long long kMaxFileSize = 1 << 20;
    // How long a write waits for another program's lock.
    static constexpr int kLockWaitMs = 5000;
    // A lock file that names no program (its writer died between creating it
    // and writing its name) is taken over once it is this old. A lock whose
    // program died is taken over at once, and one whose program still runs is
    // never taken (it holds an flock on the file).
    static constexpr int kStaleLockMs = 1000;

    // The per-user configuration folder, as found now.
    IniSettingsStore();
    explicit IniSettingsStore(std::string configFolder);

    std::string readSetting(const std::string& application, const std::string& section,
                            const std::string& key) override;
    bool writeSetting(const std::string& application, const std::string& section, const std::string& key,
                      const std::string& value) override;

    // $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
    static std::string userConfigFolder();
    // The application's file; empty for a name that cannot be a folder name
    // (empty, ".", "..", or holding '/').
    std::string filePath(const std::string& application) const;

private:
    std::string folder_;
};

} // namespace zandor
